#include "Display/ArtistWeight.h"

#include "Drawing/FancyPath.h"
#include "Geometry/LinearizeOptions.h"
#include "Geometry/Polyline.h"
#include "Paths/Path.h"
#include "Paths/PathTransformation.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace Halvorn {

namespace {

Placement DeviceFlip(double height)
{
    return Placement(DeformationInfo(DefaultDeformationTolerance, 0, 1, -1, 0), {0, height});
}

} // namespace

ArtistWeight::ArtistWeight(wxImage& image)
    : Artist({image.IsOk() ? double(image.GetWidth()) : 0.0, image.IsOk() ? double(image.GetHeight()) : 0.0}),
      image_(&image)
{
    SetBasePlacement(DeviceFlip(pageSize_.y));
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        return;
    }
    cairo_surface_flush(surface_);
    unsigned char* target = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* source = image.GetData();
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(target + std::size_t(row) * stride);
        for (int column = 0; column < width; ++column, source += 3)
            line[column] = (std::uint32_t(source[0]) << 16) | (std::uint32_t(source[1]) << 8) | source[2];
    }
    cairo_surface_mark_dirty(surface_);
}

ArtistWeight::~ArtistWeight()
{
    Flush();
    if (surface_)
        cairo_surface_destroy(surface_);
}

void ArtistWeight::Flush()
{
    if (!surface_ || !dirty_)
        return;
    cairo_surface_flush(surface_);
    const unsigned char* source = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const int width = cairo_image_surface_get_width(surface_);
    const int height = cairo_image_surface_get_height(surface_);
    unsigned char* target = image_->GetData();
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(source + std::size_t(row) * stride);
        for (int column = 0; column < width; ++column, target += 3) {
            target[0] = std::uint8_t(line[column] >> 16);
            target[1] = std::uint8_t(line[column] >> 8);
            target[2] = std::uint8_t(line[column]);
        }
    }
    dirty_ = false;
}

void ArtistWeight::DrawPath(const FancyPath& path, const Placement& drawingDeformation, const DrawingAttributes&)
{
    if (!surface_ || path.style.FillStyle != 0)
        return;
    const Placement toPixels = Transformation::Compose(
        pageTransformation_,
        Transformation::Compose(artistDeformation_, Transformation::Compose(drawingDeformation, path.transformation)));
    cairo_t* cr = cairo_create(surface_);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN);
    const std::uint32_t colour = path.style.FillColor;
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
    for (const Path& one : path.paths) {
        const Polyline points = TransformPath(toPixels, one).Linearize(StandardLinearizeOptions, 2);
        cairo_move_to(cr, points.Start().x, points.Start().y);
        for (const Point<double, 0u>& q : points.Points())
            cairo_line_to(cr, q.x, q.y);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    dirty_ = true;
}

} // namespace Halvorn
