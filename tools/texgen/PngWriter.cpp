/*
 * Builds a PNG in memory as signature, header, one image data chunk and end marker, then writes it
 * out. Pixel rows are gathered into one raw buffer, wrapped as a zlib stream, and framed by chunk,
 * which adds the length and checksum.
 */
#include "tools/texgen/PngWriter.h"

#include <array>
#include <fstream>
#include <string_view>

namespace bl::texgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns the running value without the final inversion, which chunk applies itself. The table is
// built once, on the first call.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xffffffffu) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

void put32(Bytes& out, std::uint32_t v) {
    // PNG numbers go highest byte first: 128 becomes 00 00 00 80.
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(Bytes& out, std::string_view type, const Bytes& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so the start is taken after
    // the length is written.
    const auto start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(&out[start], out.size() - start) ^ 0xffffffffu);
}

// A zlib stream of stored blocks (each at most 65535 bytes) with its Adler-32.
Bytes zlibStored(const Bytes& raw) {
    Bytes z{0x78, 0x01};
    std::size_t pos = 0;
    // Runs at least once, so even empty input gets the final block a deflate stream must have.
    // 100000 bytes would split into 65535 and 34465.
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + n == raw.size();
        // Bit 0 marks the last block; the zero bits above it mean "stored" and pad to a whole
        // byte.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xff));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // The length is repeated with its bits inverted, as the format demands for stored blocks.
        z.push_back(static_cast<std::uint8_t>(~n & 0xff));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
        // Reducing at every step keeps both sums below 65521, so each fits its half of the 32-bit
        // checksum.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
}

} // namespace

std::vector<std::uint8_t> PngWriter::encode(const Image& image) {
    const int n = image.size();
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    put32(header, static_cast<std::uint32_t>(n));
    put32(header, static_cast<std::uint32_t>(n));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    Bytes raw;
    const auto row = static_cast<std::size_t>(n) * 3;
    for (int y = 0; y < n; ++y) {
        // Every row needs its own filter byte, so a 128-pixel row takes 385 bytes and the whole
        // picture 49280, which fits one block.
        raw.push_back(0); // filter: none
        const auto* p = &image.bytes()[static_cast<std::size_t>(y) * row];
        raw.insert(raw.end(), p, p + row);
    }
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

bool PngWriter::write(const std::filesystem::path& file, const Image& image) {
    const auto bytes = encode(image);
    std::ofstream out(file, std::ios::binary);
    // The stream is opened in binary mode because newline translation would damage the signature
    // and data.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace bl::texgen
