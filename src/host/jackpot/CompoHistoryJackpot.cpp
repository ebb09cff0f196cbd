/*
 * Runs a full-screen jackpot popup with two pages in the same place: the kinds of jackpot and the
 * list of winners. The constructor builds both pages and all buttons once, and showKinds and
 * showWinners then switch by visibility alone. Opening it stores the game id, fills the winners
 * list and starts on the kinds page. Joining and leaving are handed to the functionActiveJackpot
 * callback.
 */
#include "host/jackpot/CompoHistoryJackpot.h"

#include "host/jackpot/LichSuCuoc_mc.h"
#include "host/util/Widgets.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/PushButton.h"

namespace host {

namespace {

constexpr double kWidth = 1280;
constexpr double kHeight = 720;
constexpr double kHeader = 110;

}  // namespace

CompoHistoryJackpot::CompoHistoryJackpot() : DialogBase(kWidth, kHeight, TITLE_KINDS) {
    title_->setY(30);
    listJackpot_ = std::make_shared<ListJackpotContainer>(kHeight);
    listJackpot_->setName("ListJackpotMC");
    listJackpot_->setX(11);
    listJackpot_->setY(kHeader + 10);
    addChild(listJackpot_);
    lichSuCuoc_ = std::make_shared<LichSuCuoc_mc>();
    lichSuCuoc_->setName("HisJackpotMC");
    lichSuCuoc_->setX(11);
    lichSuCuoc_->setY(kHeader + 10);
    addChild(lichSuCuoc_);

    const auto place = [this](const std::shared_ptr<runtime::PushButton>& button, double x,
                              const char* name) {
        button->setName(name);
        button->setX(x);
        button->setY(kHeight - button->height() - 10);
        addChild(button);
    };
    viewMore_ = widgets::button("Xem người thắng", 260, 60, [this] {
        clickSound();
        showWinners();
    });
    place(viewMore_, kWidth - 265, "ViewMoreMC");
    viewKinds_ = widgets::button("Các loại Jackpot", 260, 60, [this] {
        clickSound();
        showKinds();
    });
    place(viewKinds_, kWidth - 270, "ViewMoreTypeMC");
    join_ = widgets::button("Tham gia Jackpot", 300, 60, [this] {
        clickSound();
        // With no callback set, the tap only plays the sound. The buttons do not swap here; that
        // waits for setStatusActiveJackpot.
        if (functionActiveJackpot) functionActiveJackpot(true);
    });
    place(join_, (kWidth - 300) / 2, "JoinJackpot");
    leave_ = widgets::button("Rời Jackpot", 300, 60, [this] {
        clickSound();
        if (functionActiveJackpot) functionActiveJackpot(false);
    });
    place(leave_, (kWidth - 300) / 2, "LeaveJackpot");
    join_->setVisible(false);
    leave_->setVisible(false);
    showKinds();
}

CompoHistoryJackpot::~CompoHistoryJackpot() = default;

void CompoHistoryJackpot::show(const nlohmann::json& listHistoryBet, int id, double curentMatchId) {
    setVisible(true);
    // Set before the list is filled, because CardUtilities::getWinTypeString(winType) reads this
    // shared id; a lookup made earlier would use the previous game's names.
    gameId = id;
    lichSuCuoc_->show(listHistoryBet, curentMatchId);
    showKinds();
}

void CompoHistoryJackpot::hide() {
    setVisible(false);
    // The page buttons are hidden one by one as well; show brings the right one back through
    // showKinds.
    viewMore_->setVisible(false);
    viewKinds_->setVisible(false);
}

// Join and leave share one spot, x = (1280 - 300) / 2 = 490, so exactly one is made visible. Both
// page switches hide the pair, so call this after show or a page change for the button to stay.
void CompoHistoryJackpot::setStatusActiveJackpot(bool isActive) {
    join_->setVisible(!isActive);
    leave_->setVisible(isActive);
}

void CompoHistoryJackpot::setTypeListJackpot(const std::vector<JackpotKind>& data) {
    // initListJackPot takes no arguments, so the data has to be in place first.
    listJackpot_->data = data;
    listJackpot_->initListJackPot();
}

// Puts charSpace before each group of three digits counted from the right, with the sign set aside
// so it does not count as a digit. "-1234567" with "." breaks where 6 and 3 digits remain, giving
// "-1.234.567"; "123" and "" come back unchanged. Characters are not checked, so pass whole
// numbers only.
std::string CompoHistoryJackpot::formatCoin(const std::string& text, const std::string& charSpace) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += charSpace;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

// Tells which page is selected, not whether the popup is open: hide does not switch pages.
bool CompoHistoryJackpot::showsWinners() const {
    return lichSuCuoc_->visible();
}

void CompoHistoryJackpot::showKinds() {
    title_->setText(TITLE_KINDS);
    listJackpot_->setVisible(true);
    lichSuCuoc_->setVisible(false);
    viewMore_->setVisible(true);
    viewKinds_->setVisible(false);
    join_->setVisible(false);
    leave_->setVisible(false);
}

void CompoHistoryJackpot::showWinners() {
    title_->setText(TITLE_WINNERS);
    listJackpot_->setVisible(false);
    lichSuCuoc_->setVisible(true);
    viewMore_->setVisible(false);
    viewKinds_->setVisible(true);
    join_->setVisible(false);
    leave_->setVisible(false);
}

}  // namespace host
