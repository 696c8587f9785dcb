// The places a keyboard cursor visits: the 13 slots and the 13 tray places, as one field.
#include "places.h"

#include <cstdlib>

namespace plumbrix {

Point place_position(Place place) {
    return place.in_tray ? tray_position(place.number) : slot_position(place.number);
}

Point place_centre(Place place) {
    const Point p = place_position(place);
    return {p.x + piece_half_size, p.y + piece_half_size};
}

Place place_in_heading(Place from, Heading heading) {
    const Point origin = place_centre(from);
    Place best = from;
    long best_score = -1;
    for (bool tray : {false, true}) {
        for (int n = 1; n <= kPieceCount; ++n) {
            const Place candidate{tray, n};
            const Point c = place_centre(candidate);
            const int dx = c.x - origin.x;
            const int dy = c.y - origin.y;
            // Screen y grows downwards: "ahead" for Up is a negative dy.
            int ahead = 0;
            int aside = 0;
            switch (heading) {
            case Heading::Left:
                ahead = -dx, aside = dy;
                break;
            case Heading::Right:
                ahead = dx, aside = dy;
                break;
            case Heading::Up:
                ahead = -dy, aside = dx;
                break;
            case Heading::Down:
                ahead = dy, aside = dx;
                break;
            }
            if (ahead <= 0)
                continue;
            // Weighing the sideways distance more keeps a step in the hexagon grid on the next
            // row (down-left or down-right, 120 px) rather than two rows straight down (240 px),
            // and a step from the board's edge still finds the tray.
            const long score = 2L * ahead + 3L * std::abs(aside);
            if (best_score < 0 || score < best_score) {
                best = candidate;
                best_score = score;
            }
        }
    }
    return best;
}

} // namespace plumbrix
