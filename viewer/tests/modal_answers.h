// Answering the modal dialogs that an action opens, so that a test never
// blocks on one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

class QWidget;

namespace plt::testing {

using ModalAnswer = std::function<void(QWidget* modal)>;

// Runs `action`; the modal dialogs it opens get `answers` in order (each must
// close its dialog). Dialogs beyond those are closed unanswered. Returns how
// many modal dialogs were opened.
int RunAnsweringModals(const std::function<void()>& action, std::vector<ModalAnswer> answers);

// An answer for the error box: checks its caption, icon and single OK
// button, keeps its text in `text` and presses OK.
ModalAnswer ReadErrorBox(std::optional<QString>& text);

// Runs `action` and returns the text of the error box it showed, if any.
std::optional<QString> ErrorShownBy(const std::function<void()>& action);

}  // namespace plt::testing
