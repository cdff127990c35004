// A read helper that answers as plt-read-helper does, except that a request
// naming "stall-here" is never answered: the helper waits as a read of a
// drive that has stopped answering waits.
#include <unistd.h>

#include "read_server.h"

int main() {
  char* const read_buffer = plt::SharedReadBuffer();
  if (read_buffer == nullptr) return 1;
  plt::ReadServer server(read_buffer);
  plt::ServeReads(STDIN_FILENO, [&server](std::string_view request) {
    while (request.find("stall-here") != std::string_view::npos) pause();
    return server.Answer(request);
  });
  return 0;
}
