/*
 * Tests the server side of the read protocol inside the test process, without a helper program.
 * Some tests hand encoded requests straight to ReadServer::Answer; others run ServeReads on a
 * thread at one end of a socket pair and check that it returns.
 */
#include "read_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "read_protocol.h"
#include "temp_dir.h"

namespace plt {
namespace {

int ErrorOf(const std::optional<std::string>& answer) { return MessageReader(answer.value()).I32(); }

std::string StatRequest(const std::string& path) {
  return MessageWriter().U8(static_cast<std::uint8_t>(RequestKind::kStat)).Bytes(path).Take();
}

// Requests the window never sends are answered with an error, and the
// server goes on answering.
TEST(ReadServerTest, AnswersMalformedRequestsWithAnError) {
  struct Case {
    const char* name;
    std::string request;
    int error;
  };
  const Case cases[] = {
      {"empty", "", EINVAL},
      {"unknown kind", MessageWriter().U8(99).Take(), EINVAL},
      {"list of an unknown kind", MessageWriter().U8(static_cast<std::uint8_t>(RequestKind::kList)).U8(7).Take(),
       EINVAL},
      {"read without its count", MessageWriter().U8(static_cast<std::uint8_t>(RequestKind::kRead)).U32(1).U64(0).Take(),
       EINVAL},
      {"size of a file not open", MessageWriter().U8(static_cast<std::uint8_t>(RequestKind::kSize)).U32(5).Take(),
       EBADF},
  };
  const testing::TempDir dir;
  std::vector<char> buffer(kMaxReadSize);
  ReadServer server(buffer.data());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(server.Answer(c.request)), c.error);
    // A valid look-up after each bad request shows that the same server still works.
    EXPECT_EQ(ErrorOf(server.Answer(StatRequest(dir.path()))), 0);
  }
}

TEST(ReadServerTest, ClosingAFileTakesNoAnswer) {
  // No buffer is needed, as nothing is read. Handle 1 was never opened, and closing it still gives
  // no answer.
  ReadServer server(nullptr);
  EXPECT_EQ(server.Answer(MessageWriter().U8(static_cast<std::uint8_t>(RequestKind::kClose)).U32(1).Take()),
            std::nullopt);
}

class ServeReadsTest : public ::testing::Test {
 protected:
  ServeReadsTest() {
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_);
    serving_ = std::thread(
        [this] { ServeReads(ends_[1], [this](std::string_view request) { return server_.Answer(request); }); });
  }
  // The order matters: closing the test's end lets a thread still waiting for a request finish,
  // the join waits for it, and only then is the descriptor it uses closed. After ExpectServingEnds
  // the thread is no longer joinable, so the join is skipped.
  ~ServeReadsTest() override {
    close(ends_[0]);
    if (serving_.joinable()) serving_.join();
    close(ends_[1]);
  }

  // Waits for the server to stop serving; the test fails by hanging when it
  // does not.
  void ExpectServingEnds() { serving_.join(); }

  int ends_[2] = {-1, -1};
  ReadServer server_{nullptr};
  std::thread serving_;
};

TEST_F(ServeReadsTest, EndsWhenTheWindowClosesItsEnd) {
  ASSERT_TRUE(SendAll(ends_[0], Framed(StatRequest("/"))));
  // Shuts only the sending direction, so the reply to the look-up still has somewhere to go and
  // serving ends at the next receive.
  shutdown(ends_[0], SHUT_WR);
  ExpectServingEnds();
}

TEST_F(ServeReadsTest, EndsAtAFrameTooLongForARequest) {
  // Sends a length one over the limit and no body, so the server must stop on the length alone;
  // waiting for the body would hang the test.
  ASSERT_TRUE(SendAll(ends_[0], MessageWriter().U32(kMaxRequestSize + 1).Take()));
  ExpectServingEnds();
}

}  // namespace
}  // namespace plt
