#include "png_bytes.h"

#include <spng.h>
#include <zlib.h>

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

// The side of a large thumbnail, the larger of the two usual sizes (128, 256).
constexpr int kLargeThumbnailSide = 256;

bool IsThumbnail(const FilePicture& picture) {
  return picture.width <= kLargeThumbnailSide && picture.height <= kLargeThumbnailSide;
}

// A plot's picture is lines on white, whose pixels their neighbours predict
// poorly: rows go unfiltered, which also makes smaller files here. A
// thumbnail, written for a list of files, is compressed quickly, with a 4 KiB
// window and little memory for the compressor; larger pictures keep zlib's
// usual level, window and memory.
void ChooseCompression(spng_ctx* encoder, const FilePicture& picture) {
  Check(spng_set_option(encoder, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE));
  Check(spng_set_option(encoder, SPNG_IMG_COMPRESSION_STRATEGY, Z_DEFAULT_STRATEGY));
  if (!IsThumbnail(picture)) return;
  Check(spng_set_option(encoder, SPNG_IMG_COMPRESSION_LEVEL, 1));
  Check(spng_set_option(encoder, SPNG_IMG_WINDOW_BITS, 12));
  Check(spng_set_option(encoder, SPNG_IMG_MEM_LEVEL, 5));
}

}  // namespace

std::string PngBytes(const FilePicture& picture) {
  const std::unique_ptr<spng_ctx, EncoderDeleter> encoder(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!encoder) throw PlotError("Stream write error");
  Check(spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1));
  ChooseCompression(encoder.get(), picture);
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
