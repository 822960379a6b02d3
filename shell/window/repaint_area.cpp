#include "window/repaint_area.h"

#include <vector>

namespace quintaro::shell {
namespace {

qint64 Area(const QRect &rect) {
    return qint64(rect.width()) * rect.height();
}

} // namespace

QRegion Coarsened(const QRegion &region, int slack) {
    if (region.rectCount() < 2)
        return region;
    std::vector<QRect> rects(region.begin(), region.end());
    // Join pairs until no pair is worth joining: a grown rectangle may now be worth joining
    // with one passed over before, hence the passes.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size();) {
                const QRect around = rects[i] | rects[j];
                if (Area(around) - Area(rects[i]) - Area(rects[j]) > slack) {
                    ++j;
                    continue;
                }
                rects[i] = around;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
    }
    QRegion coarse;
    for (const QRect &rect : rects)
        coarse += rect;
    return coarse;
}

} // namespace quintaro::shell
