// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PngDownscale.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

// Where each source column (or row) falls in the smaller picture: the first target pixel it
// covers, the part of its width that lands there, and the part that spills into the next one.
struct Span {
    int first = 0;
    float inFirst = 0;
    float inNext = 0;
};

std::vector<Span> Spans(int source, int target)
{
    const double scale = static_cast<double>(target) / source;
    std::vector<Span> spans(static_cast<std::size_t>(source));
    for (int i = 0; i < source; ++i) {
        const double from = i * scale;
        const double to = (i + 1) * scale;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = std::min(static_cast<int>(from), target - 1);
        const double boundary = span.first + 1;
        if (to <= boundary || span.first + 1 >= target) {
            span.inFirst = static_cast<float>(to - from);
        } else {
            span.inFirst = static_cast<float>(boundary - from);
            span.inNext = static_cast<float>(to - boundary);
        }
    }
    return spans;
}

struct FileCloser {
    std::FILE* file;
    ~FileCloser()
    {
        if (file)
            std::fclose(file);
    }
};

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Reads the header and sets up 8-bit RGBA rows; false for what this reader leaves to Qt
// (interlaced pictures, damage).
bool ReadHeader(PngReader& reader, std::FILE* file, png_uint_32& width, png_uint_32& height)
{
    if (setjmp(png_jmpbuf(reader.png)))
        return false;
    png_init_io(reader.png, file);
    png_read_info(reader.png, reader.info);
    width = png_get_image_width(reader.png, reader.info);
    height = png_get_image_height(reader.png, reader.info);
    if (png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE)
        return false;
    png_set_expand(reader.png);
    png_set_strip_16(reader.png);
    png_set_gray_to_rgb(reader.png);
    png_set_add_alpha(reader.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(reader.png, reader.info);
    return png_get_rowbytes(reader.png, reader.info) == static_cast<png_size_t>(width) * 4;
}

// Reads every row into `row` and hands it to `take`; false when the file turns out damaged.
template <typename Take>
bool ReadRows(PngReader& reader, png_uint_32 height, png_bytep row, Take& take)
{
    if (setjmp(png_jmpbuf(reader.png)))
        return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(reader.png, row, nullptr);
        take(static_cast<int>(y));
    }
    return true;
}

} // namespace

QImage ReadPngScaledDown(const std::filesystem::path& file, const std::function<QSize(QSize)>& sizeFor)
{
    FileCloser input{std::fopen(file.c_str(), "rb")};
    if (!input.file)
        return QImage();
    png_byte signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, input.file) != sizeof signature || png_sig_cmp(signature, 0, 8))
        return QImage();
    PngReader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!reader.png)
        return QImage();
    reader.info = png_create_info_struct(reader.png);
    if (!reader.info)
        return QImage();
    png_set_sig_bytes(reader.png, 8);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!ReadHeader(reader, input.file, width, height) || width > 1u << 16 || height > 1u << 16)
        return QImage();
    const QSize size = sizeFor(QSize(static_cast<int>(width), static_cast<int>(height)));
    if (size.isEmpty() || width < static_cast<png_uint_32>(size.width()) || height < static_cast<png_uint_32>(size.height()))
        return QImage();

    const int targetWidth = size.width();
    const int targetHeight = size.height();
    const std::vector<Span> columns = Spans(static_cast<int>(width), targetWidth);
    const std::vector<Span> rows = Spans(static_cast<int>(height), targetHeight);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    // Two target rows are being filled at a time: a source row lands in one or spills into the
    // next. Premultiplied, so that transparent pixels lend no colour to their neighbours.
    const std::size_t rowFloats = static_cast<std::size_t>(targetWidth) * 4;
    std::vector<float> sums(rowFloats * 2);
    // One source row brought down to the target's width, before it goes into the two rows: each
    // pixel is weighed once per target column it covers, not once per target pixel.
    std::vector<float> narrowed(rowFloats);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    int filling = 0;  // the target row in the first half of `sums`

    auto finish = [&](int targetRow) {
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(targetRow));
        const float* sum = sums.data();
        for (int x = 0; x < targetWidth; ++x, sum += 4) {
            // Rounded half up, as lround does for values of 0 and more.
            auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 255.0f) + 0.5f); };
            const int alpha = channel(sum[3]);
            out[x] = qRgba(std::min(channel(sum[0]), alpha), std::min(channel(sum[1]), alpha),
                           std::min(channel(sum[2]), alpha), alpha);
        }
        // The next row's sums move up; the second half starts empty.
        std::copy(sums.begin() + static_cast<std::ptrdiff_t>(rowFloats), sums.end(), sums.begin());
        std::fill(sums.begin() + static_cast<std::ptrdiff_t>(rowFloats), sums.end(), 0.0f);
    };
    auto take = [&](int y) {
        const Span& rowSpan = rows[static_cast<std::size_t>(y)];
        while (filling < rowSpan.first)
            finish(filling++);
        std::fill(narrowed.begin(), narrowed.end(), 0.0f);
        const png_byte* pixel = row.data();
        for (const Span& column : columns) {
            float premultiplied[4] = {static_cast<float>(pixel[0]), static_cast<float>(pixel[1]),
                                      static_cast<float>(pixel[2]), static_cast<float>(pixel[3])};
            if (pixel[3] != 255) {  // most pixels are opaque, and stay as they are
                const float alpha = pixel[3] / 255.0f;
                for (int c = 0; c < 3; ++c)
                    premultiplied[c] *= alpha;
            }
            float* target = &narrowed[static_cast<std::size_t>(column.first) * 4];
            for (int c = 0; c < 4; ++c)
                target[c] += premultiplied[c] * column.inFirst;
            if (column.inNext != 0.0f)
                for (int c = 0; c < 4; ++c)
                    target[4 + c] += premultiplied[c] * column.inNext;
            pixel += 4;
        }
        float* here = sums.data();
        float* below = sums.data() + rowFloats;
        for (std::size_t i = 0; i < rowFloats; ++i)
            here[i] += narrowed[i] * rowSpan.inFirst;
        if (rowSpan.inNext != 0.0f)
            for (std::size_t i = 0; i < rowFloats; ++i)
                below[i] += narrowed[i] * rowSpan.inNext;
    };
    if (!ReadRows(reader, height, row.data(), take))
        return QImage();
    while (filling < targetHeight)
        finish(filling++);
    return image;
}
