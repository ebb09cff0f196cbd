#include "shell/screens/menu/MyInfoMC.h"

namespace shell {

MyInfoMC::MyInfoMC()
    : txtNickName(std::make_shared<runtime::TextField>()),
      txtCoin(std::make_shared<runtime::TextField>()) {
    setName("myInfoMC");
    txtNickName->setName("txtNickName");
    txtCoin->setName("txtCoin");
    addChild(txtNickName);
    addChild(txtCoin);
}

void MyInfoMC::showAvatar(const std::string& url) {
    avatarUrl_ = url;
}

void MyInfoMC::clear() {
    avatarUrl_.clear();
    txtNickName->setText("");
    txtCoin->setText("");
}

}  // namespace shell
