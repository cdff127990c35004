#include "modal_answers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace plt::testing {

int RunAnsweringModals(const std::function<void()>& action, std::vector<ModalAnswer> answers) {
  int opened = 0;
  QWidget* last_answered = nullptr;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* const modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_answered) return;
    last_answered = modal;
    if (static_cast<std::size_t>(opened) < answers.size()) {
      answers[static_cast<std::size_t>(opened++)](modal);
    } else {
      ++opened;
      modal->close();
    }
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
