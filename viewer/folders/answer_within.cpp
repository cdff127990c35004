#include "answer_within.h"

#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "busy_cursor.h"
#include "file_names.h"
#include "plot_error.h"

namespace plt {
namespace {

// Answers quicker than this come without the busy cursor, so that it never
// flickers over a folder of the usual size.
constexpr std::chrono::milliseconds kBusyCursorDelay{250};

}  // namespace

void AwaitAnswer(const std::function<bool()>& answered, const QString& source, std::chrono::milliseconds limit) {
  QElapsedTimer waited;
  waited.start();
  std::optional<BusyCursor> busy;
  while (!answered()) {
    const std::chrono::milliseconds elapsed(waited.elapsed());
    if (elapsed >= limit) throw PlotError(NoAnswerMessage(DisplayName(source).toStdString(), limit));
    if (!busy && elapsed >= kBusyCursorDelay) busy.emplace();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

}  // namespace plt
