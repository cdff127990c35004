#include "png_bytes.h"

#include <spng.h>

#include <cstdlib>
#include <memory>

#include "plot_error.h"

namespace plt {
namespace {

struct EncoderDeleter {
  void operator()(spng_ctx* encoder) const { spng_ctx_free(encoder); }
};
struct BufferDeleter {
  void operator()(void* buffer) const { std::free(buffer); }
};

void Check(int error) {
  if (error != 0) throw PlotError("Stream write error");
}

}  // namespace

std::string PngBytes(const FilePicture& picture) {
  const std::unique_ptr<spng_ctx, EncoderDeleter> encoder(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!encoder) throw PlotError("Stream write error");
  Check(spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1));
  spng_ihdr header{};
  header.width = static_cast<std::uint32_t>(picture.width);
  header.height = static_cast<std::uint32_t>(picture.height);
  header.bit_depth = 8;
  header.color_type = picture.channels == 1 ? SPNG_COLOR_TYPE_GRAYSCALE : SPNG_COLOR_TYPE_TRUECOLOR;
  Check(spng_set_ihdr(encoder.get(), &header));
  Check(spng_encode_image(encoder.get(), picture.samples.data(), picture.samples.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE));
  std::size_t size = 0;
  int error = 0;
  const std::unique_ptr<void, BufferDeleter> png(spng_get_png_buffer(encoder.get(), &size, &error));
  Check(png ? error : -1);
  return std::string(static_cast<const char*>(png.get()), size);
}

}  // namespace plt
