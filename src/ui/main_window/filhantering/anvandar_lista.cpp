// The user list: each user's or job number's last project directory.
#include "ui/main_window/main_window.h"

void TForm1::UserInfoUpDate() {}
