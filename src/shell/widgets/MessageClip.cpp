/*
 * Fills library clips for message lists by writing text into their named children. The art passed
 * in is expected to hold the fields named here, and the caller adds the returned clip to its
 * screen.
 */
#include "shell/widgets/MessageClip.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "shell/widgets/TextLine.h"

namespace shell {

std::shared_ptr<runtime::MovieClip> MessageClip::row(const char* art, const std::string& name,
                                                     double y, const std::string& sender,
                                                     const std::string& title,
                                                     const std::string& time) {
    auto row = runtime::ClipLibrary::create(art);
    row->setName(name);
    row->setY(y);
    // Presses land on the row itself and not on the text fields inside it, so a listener sees the
    // named row as the target.
    row->setMouseChildren(false);
    row->setButtonMode(true);
    setChildText(row, "lbUserName", sender);
    setChildText(row, "lbTitle", title);
    setChildText(row, "lbTime", time);
    return row;
}

MessageClip::Detail MessageClip::detail(const char* art, const std::string& name,
                                        const std::string& sender, const std::string& content,
                                        const std::string& title, const std::string& time) {
    // The picture holder starts empty and is returned beside the clip, so the caller can load an
    // avatar into it without looking it up by name. It is added last and so lies above the clip's
    // art.
    Detail detail{runtime::ClipLibrary::create(art), std::make_shared<runtime::Sprite>()};
    detail.clip->setName(name);
    setChildText(detail.clip, "lbUserName", sender);
    setChildText(detail.clip, "lbContent", content);
    setChildText(detail.clip, "lbTitle", title);
    setChildText(detail.clip, "lbTime", time);
    detail.picture->setName("avatarLoader");
    detail.picture->setX(5);
    detail.picture->setY(15);
    detail.clip->addChild(detail.picture);
    return detail;
}

}  // namespace shell
