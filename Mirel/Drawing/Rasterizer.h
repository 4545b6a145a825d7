// The worker that renders areas of a document into picture tiles.
#pragma once

#include "Drawing/AsyncWorker.h"
#include "Drawing/BitmapCacheArea.h"
#include "Geometry/Point.h"

#include <tuple>

namespace Halvorn {

template <class Document, class Picture>
class Rasterizer : public AsyncWorker<std::tuple<Document, BitmapCache::Area>, BitmapCache::Tile<Picture>> {
public:
    using In = std::tuple<Document, BitmapCache::Area>;
    using Out = BitmapCache::Tile<Picture>;
    using AsyncWorker<In, Out>::AsyncWorker;

protected:
    // Renders a copy of the document at the area's pixel size.
    Out Work(const In& input, Request<Out>& request, std::any& abortHandle) override
    {
        const BitmapCache::Area& area = std::get<1>(input);
        return Render(std::get<0>(input), area, Point<long, 0u>(area.PixelWidth(), area.PixelHeight()), request.state,
                      abortHandle);
    }
    // The tile of the area, w x h pixels. The state is read to stop early
    // once it is 3 or 4.
    virtual Out Render(Document document, const BitmapCache::Area& area, const Point<long, 0u>& size,
                       const std::atomic<std::int32_t>& state, std::any& abortHandle) = 0;
};

} // namespace Halvorn
