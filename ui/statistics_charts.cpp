// The statistics charts: a player's solutions found over time, challenges solved by level and best
// times, painted for any area and font, and that picture saved as PNG or SVG.
#include "statistics_charts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "board_export.h"
#include "model/challenge.h"
#include "session/play_clock.h"
#include "shown_date.h"
#include "svg_picture.h"

namespace plumbrix::ui {

namespace {

const QColor kPaper(0xfd, 0xfc, 0xf8);
const QColor kInk(0x22, 0x22, 0x22);
const QColor kQuietInk(0x5c, 0x58, 0x52);
const QColor kFrame(0xcf, 0xc9, 0xbd);
const QColor kGrid(0xe4, 0xe0, 0xd8);
const QColor kTrack(0xee, 0xeb, 0xe4);
const QColor kOwn(0x2f, 0x6d, 0xb5);
const QColor kHelped(0xa9, 0xc4, 0xe6);
const QColor kTime(0xc7, 0x7a, 0x2b);

// Every length of the picture, as multiples of the font's line height, so the charts grow with
// the text and never leave a label without room.
struct Metrics {
    explicit Metrics(const QFont& base, const QPaintDevice* device)
        : font(base), bold(base), title(base) {
        bold.setBold(true);
        title.setBold(true);
        if (base.pointSizeF() > 0)
            title.setPointSizeF(base.pointSizeF() * 1.35);
        else
            title.setPixelSize(int(std::lround(base.pixelSize() * 1.35)));
        const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
        const QFontMetricsF tm = device ? QFontMetricsF(title, device) : QFontMetricsF(title);
        const QFontMetricsF bm = device ? QFontMetricsF(bold, device) : QFontMetricsF(bold);
        em = fm.height();
        title_height = tm.height();
        bold_height = bm.height();
        pad = std::round(em * 0.6);
        gap = std::round(em * 0.8);
        panel = QSizeF(22 * em, 13 * em);
    }
    double header() const { return title_height + em + pad; }

    QFont font, bold, title;
    double em = 0, title_height = 0, bold_height = 0, pad = 0, gap = 0;
    QSizeF panel; // the smallest panel of one chart
};

// Writes text clipped to its box by eliding, and keeps the box of what it wrote.
class Writer {
  public:
    Writer(QPainter& painter, std::vector<PaintedText>* texts) : painter_(painter), texts_(texts) {}

    QPainter& painter() { return painter_; }

    double width(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, painter_.device()).horizontalAdvance(text);
    }

    // One line in `box`, shortened with an ellipsis when it is wider.
    void line(const QFont& font, const QColor& colour, const QRectF& box, int align,
              const QString& text) {
        const QString shown =
            QFontMetricsF(font, painter_.device()).elidedText(text, Qt::ElideRight, box.width());
        draw(font, colour, box, align | Qt::TextSingleLine, shown);
    }

    // Wrapped at word boundaries to the width of `box`.
    void paragraph(const QFont& font, const QColor& colour, const QRectF& box, int align,
                   const QString& text) {
        draw(font, colour, box, align | Qt::TextWordWrap, text);
    }

  private:
    void draw(const QFont& font, const QColor& colour, const QRectF& box, int flags,
              const QString& text) {
        if (text.isEmpty() || box.width() <= 0)
            return;
        painter_.setFont(font);
        painter_.setPen(colour);
        QRectF bound;
        painter_.drawText(box, flags, text, &bound);
        if (texts_)
            texts_->push_back({bound, text});
    }

    QPainter& painter_;
    std::vector<PaintedText>* texts_;
};

struct LegendItem {
    QColor colour;
    QString text;
};

// A chart's frame, title and legend; returns the room left for the chart itself.
QRectF paint_panel(Writer& w, const Metrics& m, const QRectF& panel, const QString& title,
                   const std::vector<LegendItem>& legend) {
    QPainter& p = w.painter();
    p.setPen(QPen(kFrame, std::max(1.0, m.em / 16)));
    p.setBrush(Qt::NoBrush);
    const double half_pen = std::max(1.0, m.em / 16) / 2;
    p.drawRoundedRect(panel.adjusted(half_pen, half_pen, -half_pen, -half_pen), m.em / 3, m.em / 3);
    const QRectF inner = panel.adjusted(m.pad, m.pad, -m.pad, -m.pad);
    w.line(m.bold, kInk, QRectF(inner.left(), inner.top(), inner.width(), m.bold_height),
           Qt::AlignLeft | Qt::AlignVCenter, title);
    double y = inner.top() + m.bold_height + m.pad / 2;
    if (!legend.empty()) {
        // Entries packed from the left at their own widths where they fit, else each given an
        // equal share of the width, so they never run into each other.
        const double swatch = std::round(m.em * 0.7);
        const double spacing = m.em * 0.3, between = m.em;
        std::vector<double> widths;
        double total = 0;
        for (const LegendItem& item : legend) {
            widths.push_back(swatch + spacing + w.width(m.font, item.text) + between);
            total += widths.back();
        }
        if (total > inner.width())
            std::fill(widths.begin(), widths.end(), inner.width() / double(legend.size()));
        double x = inner.left();
        for (size_t i = 0; i < legend.size(); ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(legend[i].colour);
            p.drawRect(QRectF(x, y + (m.em - swatch) / 2, swatch, swatch));
            const double text_x = x + swatch + spacing;
            w.line(m.font, kQuietInk, QRectF(text_x, y, x + widths[i] - between / 2 - text_x, m.em),
                   Qt::AlignLeft | Qt::AlignVCenter, legend[i].text);
            x += widths[i];
        }
        y += m.em + m.pad / 2;
    }
    return QRectF(inner.left(), y, inner.width(), inner.bottom() - y);
}

// A step of 1, 2 or 5 times a power of ten that puts at most `most` steps up to `top`.
int tick_step(int top, int most) {
    most = std::max(1, most);
    for (int scale = 1;; scale *= 10)
        for (const int unit : {1, 2, 5})
            if (top <= unit * scale * most)
                return unit * scale;
}

void paint_found_over_time(Writer& w, const Metrics& m, const QRectF& panel,
                           const PlayerStatistics& s) {
    const QRectF room = paint_panel(
        w, m, panel, QCoreApplication::translate("StatisticsWindow", "Solutions found over time"),
        //: A legend: the solutions found without help, %n of them.
        {{kOwn, QCoreApplication::translate("StatisticsWindow", "Own finds (%n)", nullptr,
                                            s.solutions_own)},
         //: A legend: all the solutions found, with help or without, %n of them.
         {kHelped, QCoreApplication::translate("StatisticsWindow", "Including help (%n)", nullptr,
                                               s.solutions_with_help)}});
    if (s.solutions_with_help == 0) {
        w.paragraph(m.font, kQuietInk, room, Qt::AlignCenter,
                    QCoreApplication::translate(
                        "StatisticsWindow",
                        "No solutions found yet. Every new solution you find in the free "
                        "game is counted here on the day you find it."));
        return;
    }
    QRectF chart = room;
    if (s.undated_with_help > 0) {
        // The finds the chart cannot place, named under it.
        const QString note =
            s.undated_own == s.undated_with_help
                //: Under the chart: %n solutions it cannot place, their dates being unknown.
                ? QCoreApplication::translate("StatisticsWindow",
                                              "Not shown: %n found on unknown dates", nullptr,
                                              s.undated_with_help)
                //: Under the chart: %n solutions it cannot place, their dates being unknown; %1
                //: of them found without help.
                : QCoreApplication::translate("StatisticsWindow",
                                              "Not shown: %n found on unknown dates (%1 own)",
                                              nullptr, s.undated_with_help)
                      .arg(s.undated_own);
        w.line(m.font, kQuietInk, QRectF(chart.left(), chart.bottom() - m.em, chart.width(), m.em),
               Qt::AlignLeft | Qt::AlignVCenter, note);
        chart.setBottom(chart.bottom() - m.em - m.pad / 2);
    }
    if (s.found_over_time.empty()) {
        w.paragraph(m.font, kQuietInk, chart, Qt::AlignCenter,
                    QCoreApplication::translate(
                        "StatisticsWindow",
                        "No find has a known date yet. Solutions found from now on are "
                        "placed on their day."));
        return;
    }
    // Rows: the axis caption, the plot, the dates under it. The value labels stand left of the
    // plot, centred on their grid lines, so half a line of room is kept above and below it.
    const int top_count = s.found_over_time.back().with_help;
    const QRectF caption(chart.left(), chart.top(), chart.width(), m.em);
    const double plot_top = caption.bottom() + m.em / 2;
    const double plot_bottom = chart.bottom() - m.em - m.em / 2 - m.pad / 4;
    const double plot_height = plot_bottom - plot_top;
    const int step = tick_step(top_count, int(plot_height / (m.em * 1.5)));
    const int top = (top_count + step - 1) / step * step;
    const double label_width = w.width(m.font, QString::number(top)) + m.pad;
    const QRectF plot(chart.left() + label_width, plot_top, chart.width() - label_width,
                      plot_height);
    w.line(m.font, kQuietInk, caption, Qt::AlignLeft | Qt::AlignVCenter,
           //: The caption of the chart's axis of counts.
           QCoreApplication::translate("StatisticsWindow", "Solutions"));

    QPainter& p = w.painter();
    const auto y_of = [&](int value) { return plot.bottom() - plot.height() * value / top; };
    p.setPen(QPen(kGrid, std::max(1.0, m.em / 18)));
    for (int value = 0; value <= top; value += step) {
        const double y = y_of(value);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        w.line(m.font, kQuietInk, QRectF(chart.left(), y - m.em / 2, label_width - m.pad / 2, m.em),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
        p.setPen(QPen(kGrid, std::max(1.0, m.em / 18)));
    }

    // Each day takes one slot of the time axis; the count rises at the start of its day's slot.
    const QDate first = s.found_over_time.front().day;
    const QDate last = s.found_over_time.back().day;
    const double days = double(first.daysTo(last) + 1);
    const auto x_of = [&](const QDate& day) {
        return plot.left() + plot.width() * double(first.daysTo(day)) / days;
    };
    QPainterPath own, either;
    own.moveTo(plot.left(), y_of(0));
    either.moveTo(plot.left(), y_of(0));
    int own_before = 0, either_before = 0;
    for (const FoundOnDay& d : s.found_over_time) {
        const double x = x_of(d.day);
        own.lineTo(x, y_of(own_before));
        own.lineTo(x, y_of(d.own));
        either.lineTo(x, y_of(either_before));
        either.lineTo(x, y_of(d.with_help));
        own_before = d.own;
        either_before = d.with_help;
    }
    own.lineTo(plot.right(), y_of(own_before));
    either.lineTo(plot.right(), y_of(either_before));
    const double line_width = std::max(1.5, m.em / 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kHelped, line_width * 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(either);
    p.setPen(QPen(kOwn, line_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(own);

    // The first and the last day under the ends of the axis, when they differ.
    const QRectF dates(plot.left(), chart.bottom() - m.em, plot.width(), m.em);
    const QString first_text = shown_day(first);
    const QString last_text = shown_day(last);
    if (first == last || w.width(m.font, first_text + last_text) + m.em > dates.width()) {
        w.line(m.font, kQuietInk, dates, Qt::AlignLeft | Qt::AlignVCenter,
               first == last ? first_text : first_text + QStringLiteral(" – ") + last_text);
    } else {
        const QRectF half_left(dates.left(), dates.top(), dates.width() / 2, m.em);
        const QRectF half_right(dates.center().x(), dates.top(), dates.width() / 2, m.em);
        w.line(m.font, kQuietInk, half_left, Qt::AlignLeft | Qt::AlignVCenter, first_text);
        w.line(m.font, kQuietInk, half_right, Qt::AlignRight | Qt::AlignVCenter, last_text);
    }
}

// A row of a bar chart: its name, the share of its track to fill (own, then helped stacked on
// it) and the figure beside it.
struct Bar {
    QString name;
    double own = 0;
    double helped = 0;
    QString figure;
};

// Bars across, one a row, their names left and figures right, a scale from `axis_low` to
// `axis_high` under the tracks.
void paint_bars(Writer& w, const Metrics& m, const QRectF& room, const std::vector<Bar>& bars,
                const QColor& own_colour, const QString& axis_low, const QString& axis_high) {
    double name_width = 0;
    double figure_width = 0;
    for (const Bar& b : bars) {
        name_width = std::max(name_width, w.width(m.font, b.name));
        figure_width = std::max(figure_width, w.width(m.font, b.figure));
    }
    // Names and figures keep their widths while the track keeps at least four lines' width;
    // below that, all three shrink alike and long texts are shortened.
    const double least_track = 4 * m.em;
    const double spare = room.width() - 2 * m.pad - least_track;
    if (name_width + figure_width > spare) {
        const double scale = std::max(0.0, spare) / (name_width + figure_width);
        name_width *= scale;
        figure_width *= scale;
    }
    // The rows from the top, no taller than two lines, and the scale right under them.
    const double row = std::min((room.height() - m.em - m.pad / 2) / double(bars.size()), m.em * 2);
    const QRectF axis(room.left(), room.top() + row * double(bars.size()) + m.pad / 2, room.width(),
                      m.em);
    const double track_left = room.left() + name_width + m.pad;
    const double track_width = room.right() - figure_width - m.pad - track_left;
    const double bar_height = std::max(m.em * 0.55, row * 0.6);
    QPainter& p = w.painter();
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar& b = bars[i];
        const double top = room.top() + row * double(i);
        const double middle = top + row / 2;
        w.line(m.font, kInk, QRectF(room.left(), middle - m.em / 2, name_width, m.em),
               Qt::AlignLeft | Qt::AlignVCenter, b.name);
        const QRectF track(track_left, middle - bar_height / 2, track_width, bar_height);
        p.setPen(Qt::NoPen);
        p.setBrush(kTrack);
        p.drawRect(track);
        // A bar of anything above nothing stays visible however long its track.
        const auto length = [&](double share) {
            return share <= 0 ? 0.0 : std::max(track_width * std::min(share, 1.0), m.em / 6);
        };
        const double own = length(b.own);
        const double helped = std::min(length(b.helped), track_width - own);
        p.setBrush(own_colour);
        p.drawRect(QRectF(track.left(), track.top(), own, bar_height));
        p.setBrush(kHelped);
        p.drawRect(QRectF(track.left() + own, track.top(), helped, bar_height));
        w.line(m.font, kQuietInk,
               QRectF(room.right() - figure_width, middle - m.em / 2, figure_width, m.em),
               Qt::AlignRight | Qt::AlignVCenter, b.figure);
    }
    p.setPen(QPen(kGrid, std::max(1.0, m.em / 18)));
    p.drawLine(QPointF(track_left, axis.top()), QPointF(track_left + track_width, axis.top()));
    // The scale's ends under the track's ends; where the track is too short for both, the high
    // end alone, free to reach left under the names.
    const double low_width = w.width(m.font, axis_low);
    const double high_width = w.width(m.font, axis_high);
    const double track_right = track_left + track_width;
    if (low_width + high_width + m.pad <= track_width) {
        w.line(m.font, kQuietInk, QRectF(track_left, axis.top(), low_width + 1, m.em),
               Qt::AlignLeft | Qt::AlignVCenter, axis_low);
        w.line(m.font, kQuietInk,
               QRectF(track_left + low_width + m.pad, axis.top(),
                      track_right - track_left - low_width - m.pad, m.em),
               Qt::AlignRight | Qt::AlignVCenter, axis_high);
    } else {
        w.line(m.font, kQuietInk, QRectF(room.left(), axis.top(), track_right - room.left(), m.em),
               Qt::AlignRight | Qt::AlignVCenter, axis_high);
    }
}

QString level_name(int table) {
    return table == kFreeGameTable
               ? QCoreApplication::translate("StatisticsWindow", "Free game")
               //: A bar's name: the challenges of level %1 (1 to 4).
               : QCoreApplication::translate("StatisticsWindow", "Level %1").arg(table);
}

void paint_classes_by_level(Writer& w, const Metrics& m, const QRectF& panel,
                            const PlayerStatistics& s) {
    const QRectF room = paint_panel(
        w, m, panel, QCoreApplication::translate("StatisticsWindow", "Classes solved by level"),
        //: A legend: solved without help.
        {{kOwn, QCoreApplication::translate("StatisticsWindow", "Own")},
         {kHelped, QCoreApplication::translate("StatisticsWindow", "With help")}});
    // Nothing at all to show: a class found only with help is something.
    bool any = s.free_classes_own > 0 || s.free_classes_with_help > 0;
    for (const LevelSolved& l : s.levels)
        any = any || l.own + l.helped > 0;
    if (!any) {
        w.paragraph(m.font, kQuietInk, room, Qt::AlignCenter,
                    QCoreApplication::translate(
                        "StatisticsWindow",
                        "No classes solved yet. Each challenge you solve, and each class "
                        "of solutions you find in the free game, fills its bar."));
        return;
    }
    std::vector<Bar> bars;
    const int total = std::max(1, s.classes_total);
    // Own, then the part only found with help, of all there are.
    const auto figure = [](int own, int helped, int of) {
        return helped > 0 ? QStringLiteral("%1 + %2 / %3").arg(own).arg(helped).arg(of)
                          : QStringLiteral("%1 / %2").arg(own).arg(of);
    };
    const int free_helped = std::max(0, s.free_classes_with_help - s.free_classes_own);
    bars.push_back({level_name(kFreeGameTable), double(s.free_classes_own) / total,
                    double(free_helped) / total,
                    figure(s.free_classes_own, free_helped, s.classes_total)});
    for (int level = 1; level <= kChallengeLevelCount; ++level) {
        const LevelSolved& l = s.levels[size_t(level - 1)];
        const int size = std::max(1, l.size);
        bars.push_back({level_name(level), double(l.own) / size, double(l.helped) / size,
                        figure(l.own, l.helped, l.size)});
    }
    paint_bars(w, m, room, bars, kOwn, QStringLiteral("0"),
               //: The end of the axis of classes solved: all of them.
               QCoreApplication::translate("StatisticsWindow", "all"));
}

void paint_best_times(Writer& w, const Metrics& m, const QRectF& panel, const PlayerStatistics& s) {
    const QRectF room = paint_panel(
        w, m, panel, QCoreApplication::translate("StatisticsWindow", "Best times"),
        {{kTime, QCoreApplication::translate("StatisticsWindow", "Fastest time · fewest moves")}});
    qint64 slowest = 0;
    for (const BestScore& b : s.best)
        slowest = std::max(slowest, b.time_ms.value_or(0));
    const bool any = std::any_of(s.best.begin(), s.best.end(),
                                 [](const BestScore& b) { return b.time_ms.has_value(); });
    if (!any) {
        w.paragraph(m.font, kQuietInk, room, Qt::AlignCenter,
                    QCoreApplication::translate(
                        "StatisticsWindow",
                        "No times yet. Solve a challenge, or find a new solution in the "
                        "free game, without help, and its time is kept here."));
        return;
    }
    std::vector<Bar> bars;
    for (int table = 0; table < kScoreTableCount; ++table) {
        const BestScore& b = s.best[size_t(table)];
        Bar bar{level_name(table), 0, 0,
                QCoreApplication::translate("StatisticsWindow", "no time yet")};
        if (b.time_ms) {
            bar.own = slowest > 0 ? double(*b.time_ms) / double(slowest) : 0;
            bar.figure = play_time_text(*b.time_ms);
            if (b.moves)
                //: A bar's figure: the fastest time (%1, such as 2:05) and the fewest moves.
                bar.figure = QCoreApplication::translate("StatisticsWindow", "%1 · %n moves",
                                                         nullptr, *b.moves)
                                 .arg(bar.figure);
        }
        bars.push_back(bar);
    }
    paint_bars(w, m, room, bars, kTime, play_time_text(0), play_time_text(slowest));
}

// The three panels' places: side by side, the first over the other two, or one under another,
// whichever leaves the smallest panel the most room for its size.
std::array<QRectF, 3> panel_places(const QRectF& r, const Metrics& m) {
    const double g = m.gap;
    const double third_w = (r.width() - 2 * g) / 3, third_h = (r.height() - 2 * g) / 3;
    const double half_w = (r.width() - g) / 2, half_h = (r.height() - g) / 2;
    const std::array<std::array<QRectF, 3>, 3> layouts = {{
        {QRectF(r.left(), r.top(), third_w, r.height()),
         QRectF(r.left() + third_w + g, r.top(), third_w, r.height()),
         QRectF(r.right() - third_w, r.top(), third_w, r.height())},
        {QRectF(r.left(), r.top(), r.width(), half_h),
         QRectF(r.left(), r.bottom() - half_h, half_w, half_h),
         QRectF(r.right() - half_w, r.bottom() - half_h, half_w, half_h)},
        {QRectF(r.left(), r.top(), r.width(), third_h),
         QRectF(r.left(), r.top() + third_h + g, r.width(), third_h),
         QRectF(r.left(), r.bottom() - third_h, r.width(), third_h)},
    }};
    const auto room = [&](const std::array<QRectF, 3>& layout) {
        double least = 1e9;
        for (const QRectF& panel : layout)
            least = std::min(
                {least, panel.width() / m.panel.width(), panel.height() / m.panel.height()});
        return least;
    };
    return *std::max_element(layouts.begin(), layouts.end(),
                             [&](const auto& a, const auto& b) { return room(a) < room(b); });
}

// The picture's title: the player's statistics, or just "Statistics" without a name.
QString statistics_title(const QString& player) {
    return player.isEmpty()
               ? QCoreApplication::translate("StatisticsWindow", "Statistics")
               //: The title of the picture; %1 is the player's name.
               : QCoreApplication::translate("StatisticsWindow", "Statistics of %1").arg(player);
}

} // namespace

QSizeF statistics_minimum_size(const QFont& font) {
    const Metrics m(font, nullptr);
    return {2 * m.panel.width() + m.gap + 2 * m.pad,
            m.header() + 2 * m.panel.height() + m.gap + 2 * m.pad};
}

void paint_statistics(QPainter& painter, const QRectF& area, const PlayerStatistics& stats,
                      const QString& player, const QFont& font, std::vector<PaintedText>* texts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Metrics m(font, painter.device());
    Writer w(painter, texts);
    painter.fillRect(area, kPaper);

    const QRectF inner = area.adjusted(m.pad, m.pad, -m.pad, -m.pad);
    w.line(m.title, kInk, QRectF(inner.left(), inner.top(), inner.width(), m.title_height),
           Qt::AlignLeft | Qt::AlignVCenter, statistics_title(player));
    const int more_with_help = stats.solutions_with_help - stats.solutions_own;
    const QString summary =
        more_with_help > 0
            //: %n solutions found without help, %1 more found with help, and the classes of
            //: solutions found without help: %2 of all %3.
            ? QCoreApplication::translate(
                  "StatisticsWindow", "%n solutions found · %1 more with help · %2 of %3 classes",
                  nullptr, stats.solutions_own)
                  .arg(more_with_help)
                  .arg(stats.free_classes_own)
                  .arg(stats.classes_total)
            //: %n solutions found without help, and their classes: %1 of all %2.
            : QCoreApplication::translate("StatisticsWindow",
                                          "%n solutions found · %1 of %2 classes", nullptr,
                                          stats.solutions_own)
                  .arg(stats.free_classes_own)
                  .arg(stats.classes_total);
    w.line(m.font, kQuietInk,
           QRectF(inner.left(), inner.top() + m.title_height, inner.width(), m.em),
           Qt::AlignLeft | Qt::AlignVCenter, summary);

    const QRectF charts(inner.left(), inner.top() + m.header(), inner.width(),
                        inner.height() - m.header());
    const std::array<QRectF, 3> places = panel_places(charts, m);
    paint_found_over_time(w, m, places[0], stats);
    paint_classes_by_level(w, m, places[1], stats);
    paint_best_times(w, m, places[2], stats);
    painter.restore();
}

bool export_statistics(const PlayerStatistics& stats, const QString& player, const QFont& font,
                       QSize size, PictureFormat format, qreal pixel_ratio, const QString& path,
                       QString* error) {
    const QRectF area(QPointF(0, 0), QSizeF(size));
    if (format == PictureFormat::Svg) {
        SvgPicture svg(size, statistics_title(player));
        {
            QPainter painter(&svg);
            paint_statistics(painter, area, stats, player, font);
        }
        return save_picture_bytes(svg.document(), path, error);
    }
    QImage image(QSize(int(std::ceil(size.width() * pixel_ratio)),
                       int(std::ceil(size.height() * pixel_ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixel_ratio);
    image.fill(kPaper);
    {
        QPainter painter(&image);
        paint_statistics(painter, area, stats, player, font);
    }
    return save_png_picture(image, path, error);
}

} // namespace plumbrix::ui
