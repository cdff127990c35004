// The one process of a render that may replace OUTPUT. It is started before
// the renderer confines itself and reads the plot, waits meanwhile, and puts
// the new file in place when the renderer has written it; it never reads
// the plot. So code that a hostile plot might take over runs only in the
// confined renderer, which can write nothing but the new file it holds open.
// (The confined renderer could not put it in place itself: replacing a file
// takes the right to remove files in its folder, which the kernel grants
// for the whole folder and everything beneath it.)
#pragma once

#include <sys/types.h>

#include <string>

#include "descriptor.h"
#include "new_file.h"

namespace plt {

class PlacingProcess {
 public:
  // Starts the process that will give `file` the name `name` in its folder;
  // from then on that process removes a hidden file not put in place. Raises
  // FileError for `shown_as` when no process can be started.
  PlacingProcess(NewFile& file, const std::string& name, std::string shown_as);
  // Ends the process, leaving the file unplaced, unless Place ran.
  ~PlacingProcess();
  PlacingProcess(const PlacingProcess&) = delete;
  PlacingProcess& operator=(const PlacingProcess&) = delete;

  // Has the process put the file in place, and waits for it to end. Raises
  // FileError when the file could not be put in place; OUTPUT is then as it
  // was.
  void Place();

 private:
  void Wait();

  std::string shown_as_;
  Descriptor go_;      // the word to place, written by the renderer
  Descriptor answer_;  // 0 or the errno value of the failure, from the process
  pid_t pid_ = -1;     // until waited for
};

}  // namespace plt
