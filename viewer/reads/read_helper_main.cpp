// plt-read-helper: does the window's reads of drives that may stop
// answering, so that the window can abandon a read that hangs in the kernel
// by abandoning this process. It serves the requests that arrive on its
// standard input, a socket, and ends when the window closes its end. The
// window shares the buffer for the bytes it reads as descriptor 3.
#include <unistd.h>

#include "read_server.h"

int main() {
  char* const read_buffer = plt::SharedReadBuffer();
  if (read_buffer == nullptr) return 1;
  plt::ReadServer server(read_buffer);
  plt::ServeReads(STDIN_FILENO, [&server](std::string_view request) { return server.Answer(request); });
  return 0;
}
