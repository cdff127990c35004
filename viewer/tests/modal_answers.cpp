/*
 * Runs an action that may open modal dialogs and answers them from a timer, which still fires in
 * the dialogs' own event loops while the action is held up. Dialogs take the answers in order; one
 * beyond the last answer is counted and closed. ErrorShownBy pairs this with ReadErrorBox to
 * return an error's text, or nothing if no box came.
 */
#include "modal_answers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

namespace plt::testing {

namespace {

// How long an answered dialog may stay open before the test gives up on it.
constexpr qint64 kAnswerTimeoutMs = 10000;

}  // namespace

int RunAnsweringModals(const std::function<void()>& action, std::vector<ModalAnswer> answers) {
  int opened = 0;
  QWidget* last_answered = nullptr;
  QElapsedTimer since_answer;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* const modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (modal == last_answered) {
      if (since_answer.elapsed() < kAnswerTimeoutMs) return;
      ADD_FAILURE() << modal->metaObject()->className() << " stayed open after its answer";
      modal->close();
      return;
    }
    // Set before the answer runs: an answer that handles events lets the timer fire again, and the
    // same dialog must not be answered twice.
    last_answered = modal;
    since_answer.start();
    if (static_cast<std::size_t>(opened) < answers.size()) {
      answers[static_cast<std::size_t>(opened++)](modal);
    } else {
      ++opened;
      modal->close();
    }
    // Forgotten once closed, as a later dialog may get the same address.
    last_answered = QApplication::activeModalWidget() == modal ? modal : nullptr;
  });
  poll.start(5);
  action();
  return opened;
}

ModalAnswer ReadErrorBox(std::optional<QString>& text) {
  return [&text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      ADD_FAILURE() << "expected the error box, got " << modal->metaObject()->className();
      modal->close();
      return;
    }
    EXPECT_EQ(box->windowTitle(), "Plotter file viewer");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    // Read before the click, which closes the box.
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  };
}

std::optional<QString> ErrorShownBy(const std::function<void()>& action) {
  std::optional<QString> text;
  RunAnsweringModals(action, {ReadErrorBox(text)});
  return text;
}

}  // namespace plt::testing
