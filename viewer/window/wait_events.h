// What the window does while its thread waits for a read (WindowWait): it
// handles its events, so that it paints and can be closed, but takes no
// input from the user other than on the Exit button. Input given meanwhile
// is dropped, as the busy cursor of a long wait says it will be; the window
// manager's close and the Exit button end the wait (see TForm1).
#pragma once

#include <QObject>

class QWidget;

namespace plt {

class WaitEvents : public QObject {
 public:
  // Becomes the wait pump, for as long as it lives; `exit_button` still
  // takes input during waits.
  explicit WaitEvents(QWidget* exit_button);
  ~WaitEvents() override;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  void Pump();

  QWidget* const exit_button_;
  bool pumping_ = false;
};

}  // namespace plt
