#include "shell/screens/menu/CompoFunctionInMenu.h"

namespace shell {

CompoFunctionInMenu::CompoFunctionInMenu() {
    setName("compoFuntionInMenu");
}

}  // namespace shell
