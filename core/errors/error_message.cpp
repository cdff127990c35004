/*
 * Decides by the last byte's code alone whether a message gets a full stop.
 */
#include "error_message.h"

namespace plt {

std::string WithFinalFullStop(std::string message) {
  // Compared as unsigned, since a byte from 0x80 up would be negative, and so below '.', where
  // char is signed.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace plt
