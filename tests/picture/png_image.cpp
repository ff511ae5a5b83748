// A minimal PNG decoder for the picture tests: chunks, zlib inflation and
// the five row filters.
#include "picture/png_image.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Reads the four bytes at `at` as an unsigned big-endian number, so the caller must have checked
// that at + 4 fits; bytes 00 00 01 02 give 258.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// Picks the neighbour (left a, above b, upper left c) nearest to a + b - c, ties going to a and
// then b; with a = 10, b = 20, c = 15, p is 15 and c wins with distance 0.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the row filters in place; false for an unknown filter.
bool Unfilter(std::vector<std::uint8_t>& data, std::size_t rowBytes, std::size_t rows,
              std::size_t pixelBytes, std::vector<std::uint8_t>& out) {
  // In `data` each row is one filter byte followed by rowBytes bytes, hence the stride rowBytes +
  // 1, while `out` holds the bare rows.
  out.assign(rowBytes * rows, 0);
  for (std::size_t r = 0; r < rows; ++r) {
    const std::uint8_t filter = data[r * (rowBytes + 1)];
    const std::uint8_t* in = &data[r * (rowBytes + 1) + 1];
    std::uint8_t* row = &out[r * rowBytes];
    // The first row has no row above, and bytes before the first pixel have no left neighbour, so
    // those predictors count as zero.
    const std::uint8_t* above = r > 0 ? &out[(r - 1) * rowBytes] : nullptr;
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const int a = i >= pixelBytes ? row[i - pixelBytes] : 0;
      const int b = above ? above[i] : 0;
      const int c = above && i >= pixelBytes ? above[i - pixelBytes] : 0;
      int predictor = 0;
      switch (filter) {
        case 0:
          predictor = 0;
          break;
        case 1:
          predictor = a;
          break;
        case 2:
          predictor = b;
          break;
        case 3:
          // The sum is taken in int, so 255 + 255 does not wrap before the halving, and the
          // division floors.
          predictor = (a + b) / 2;
          break;
        case 4:
          predictor = Paeth(a, b, c);
          break;
        default:
          return false;
      }
      // The sum is reduced modulo 256 by the cast, which is how the filters encode differences.
      row[i] = static_cast<std::uint8_t>(in[i] + predictor);
    }
  }
  return true;
}

}  // namespace

bool TPngImage::Decode(const std::string& bytes, std::string& error) {
  static const std::string signature = "\x89PNG\r\n\x1a\n";
  if (bytes.compare(0, signature.size(), signature) != 0) {
    error = "not a PNG file";
    return false;
  }
  std::string compressed;
  int bitDepth = 0, colourType = 0, interlace = 0;
  // Each chunk is a 4-byte length, a 4-byte type, its data and a 4-byte checksum, so the loop
  // needs 12 bytes beyond the data.
  for (std::size_t at = signature.size(); at + 12 <= bytes.size();) {
    const std::uint32_t length = BigEndian32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    // A chunk that runs past the end ends the scan, and whatever was gathered so far is still
    // decoded.
    if (at + 12 + length > bytes.size()) break;
    // Offsets count from the chunk start, whose data begins at + 8: width, height, then bit depth
    // at + 16, colour type at + 17 and interlace at + 20.
    if (type == "IHDR" && length >= 13) {
      width_ = static_cast<int>(BigEndian32(bytes, at + 8));
      height_ = static_cast<int>(BigEndian32(bytes, at + 12));
      bitDepth = static_cast<std::uint8_t>(bytes[at + 16]);
      colourType = static_cast<std::uint8_t>(bytes[at + 17]);
      interlace = static_cast<std::uint8_t>(bytes[at + 20]);
    } else if (type == "IDAT") {
      // The data of all IDAT chunks, joined in file order, forms one zlib stream.
      compressed += bytes.substr(at + 8, length);
    } else if (type == "IEND") {
      break;
    }
    at += 12 + length;
  }
  // A missing IHDR leaves width_ and height_ at 0 and is refused here, as is a stored size above
  // the int range, which the cast turns negative.
  if (bitDepth != 8 || (colourType != 2 && colourType != 6) || interlace != 0 || width_ <= 0 ||
      height_ <= 0) {
    error = "only 8-bit RGB or RGBA images without interlacing are read";
    return false;
  }
  // Colour type 6 is RGBA and 2 is RGB.
  const std::size_t pixelBytes = colourType == 6 ? 4 : 3;
  const std::size_t rowBytes = pixelBytes * static_cast<std::size_t>(width_);
  const std::size_t rows = static_cast<std::size_t>(height_);
  // The buffer is exactly the expected size, so longer data makes uncompress fail and shorter data
  // is caught by the size check.
  std::vector<std::uint8_t> raw((rowBytes + 1) * rows);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                 static_cast<uLong>(compressed.size())) != Z_OK ||
      rawSize != raw.size()) {
    error = "the image data does not inflate to the image's size";
    return false;
  }
  std::vector<std::uint8_t> data;
  if (!Unfilter(raw, rowBytes, rows, pixelBytes, data)) {
    error = "unknown row filter";
    return false;
  }
  pixels_.resize(rows * static_cast<std::size_t>(width_));
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const std::uint8_t* p = &data[i * pixelBytes];
    // RGB pixels get alpha 255, so they count as opaque.
    pixels_[i] = {p[0], p[1], p[2], pixelBytes == 4 ? p[3] : std::uint8_t{255}};
  }
  return true;
}

bool TPngImage::Load(const std::string& fileName, std::string& error) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    error = "cannot open " + fileName;
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Decode(bytes.str(), error);
}

TPixel TPngImage::At(int x, int y) const {
  // Outside the image the default pixel, with all four channels zero, is returned.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Pixels are stored row by row from the top.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

std::string ColourText(const TPixel& pixel) {
  const char* digits = "0123456789abcdef";
  std::string text = "#";
  for (std::uint8_t c : {pixel.Red, pixel.Green, pixel.Blue}) {
    // The high nibble comes first, then the low one, so 0xA5 gives "a5".
    text += digits[c >> 4];
    text += digits[c & 0xF];
  }
  return text;
}
