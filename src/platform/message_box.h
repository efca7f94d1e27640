// Message boxes: the icon, the buttons offered and the answer given.
#pragma once

namespace plat {

enum class MsgIcon { None, Information, Question, Warning, Error };
enum class MsgButtons { Ok, YesNo, YesCancel, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// What closing the box or Esc answers: Cancel where offered, else No, else OK.
inline Answer EscapeAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesCancel:
    case MsgButtons::YesNoCancel:
      return Answer::Cancel;
    case MsgButtons::YesNo:
      return Answer::No;
    case MsgButtons::Ok:
      break;
  }
  return Answer::Ok;
}

}  // namespace plat
