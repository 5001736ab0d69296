/*
 * Stores an image as a PNG, either with its full RGBA pixels or as one-byte indices into a palette
 * that libimagequant picks. Both routes end in the same libpng call, where a palette, present or
 * null, decides how the rows are read. A failed search for a palette and a failed write are thrown
 * as a Fault with the file.
 */
#include "pictures/png_file.h"

#include <libimagequant.h>
#include <omp.h>
#include <png.h>

#include <memory>

#include "pictures/fault.h"

namespace bake {
namespace {

using std::filesystem::path;
// A C library's object together with the function that frees it, so that a throw releases it too.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr int mostCarefulSpeed = 1;

// `rows` holds RGBA bytes if `palette` is null, otherwise one palette index for each pixel.
void write(const Image& image, const void* rows, const liq_palette* palette, const path& file) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.width();
    header.height = image.height();
    header.format = palette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    header.colormap_entries = palette ? palette->count : 0;
    if (!png_image_write_to_file(&header, file.c_str(), 0, rows, 0, palette ? palette->entries : nullptr)) {
        throw Fault(file, header.message);
    }
}

void writeWithPalette(const Image& image, const path& file) {
    omp_set_num_threads(1);  // the quantiser's sums, and so its colours, depend on how they are shared out
    const Owned<liq_attr> options(liq_attr_create(), liq_attr_destroy);
    liq_set_speed(options.get(), mostCarefulSpeed);
    const Owned<liq_image> source(
        liq_image_create_rgba(options.get(), image.data(), image.width(), image.height(), 0),
        liq_image_destroy);
    const Owned<liq_result> result(liq_quantize_image(options.get(), source.get()), liq_result_destroy);
    if (!result) throw Fault(file, "no palette could be found");

    std::vector<std::uint8_t> indices(image.width() * image.height());
    // Without dithering, pixels of one colour all get the same index, so flat areas stay flat.
    liq_set_dithering_level(result.get(), 0);
    liq_write_remapped_image(result.get(), source.get(), indices.data(), indices.size());
    // Remapping can still refine the palette, so it is fetched afterwards. It belongs to `result`,
    // which must outlive the write.
    write(image, indices.data(), liq_get_palette(result.get()), file);
}

}  // namespace

void writePng(const Image& image, Colours colours, const path& file) {
    create_directories(file.parent_path());
    if (colours == Colours::palette) {
        writeWithPalette(image, file);
    } else {
        write(image, image.data(), nullptr, file);
    }
}

}  // namespace bake
