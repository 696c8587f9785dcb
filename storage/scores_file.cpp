// A player's best times and fewest moves: one file a player in the data folder's "scores" folder.
#include "scores_file.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "data_folder.h"
#include "file_lock.h"
#include "text_file.h"

namespace plumbrix {

namespace {

const QString kFreeWord = QStringLiteral("free");
const QString kLevelWord = QStringLiteral("level ");

// A decimal number without sign, spaces or leading zeros ("0" itself is fine) of at most
// `max_digits` digits; -1 for anything else.
qint64 plain_number(const QString& text, int max_digits) {
    if (text.isEmpty() || text.size() > max_digits || (text.size() > 1 && text.at(0) == u'0'))
        return -1;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return -1;
    return text.toLongLong();
}

// "free" is table 0, "level N" table N; -1 for any other text.
int table_of(const QString& word) {
    if (word == kFreeWord)
        return kFreeGameTable;
    if (!word.startsWith(kLevelWord))
        return -1;
    const qint64 level = plain_number(word.mid(kLevelWord.size()), 1);
    return level >= 1 && level < kScoreTableCount ? int(level) : -1;
}

QString table_word(int table) {
    return table == kFreeGameTable ? kFreeWord : kLevelWord + QString::number(table);
}

// "YYYY-MM-DD   hh:mm" with digits where the pattern has letters.
bool is_date(const QString& text) {
    static const QString pattern = QStringLiteral("dddd-dd-dd   dd:dd");
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool digit = text.at(i) >= u'0' && text.at(i) <= u'9';
        if (pattern.at(i) == u'd' ? !digit : text.at(i) != pattern.at(i))
            return false;
    }
    return true;
}

struct ScoreLine {
    int table = -1; // -1: a line this version does not know
    ScoreEntry entry;
};

// Time: 15 digits are over 30,000 years; moves: 9 digits stay within an int.
ScoreLine parse_line(const QString& line) {
    const QStringList fields = line.split(u';');
    if (fields.size() != 5)
        return {};
    ScoreLine parsed;
    const int table = table_of(fields.at(0));
    const qint64 time = plain_number(fields.at(1), 15);
    const qint64 moves = plain_number(fields.at(2), 9);
    const qint64 challenge = plain_number(fields.at(3), 9);
    if (table < 0 || time < 0 || moves < 0 || challenge < 0 || !is_date(fields.at(4)))
        return {};
    // The free game has no challenge, and every challenge level's solve names its challenge.
    if ((table == kFreeGameTable) != (challenge == 0))
        return {};
    parsed.table = table;
    parsed.entry = {time, int(moves), fields.at(4), int(challenge)};
    return parsed;
}

QString line_of(int table, const ScoreEntry& entry) {
    return table_word(table) + u';' + QString::number(entry.time_ms) + u';' +
           QString::number(entry.moves) + u';' + QString::number(entry.challenge) + u';' +
           entry.date;
}

// Which of a table's solves, given in the order recorded, the table keeps: the kKeptFastest
// fastest (stable, so of equal times the earlier) and the first of those with the fewest moves.
struct Kept {
    std::vector<std::size_t> fastest; // indices, fastest first
    std::optional<std::size_t> fewest_moves;
    bool keeps(std::size_t i) const {
        return fewest_moves == i || std::find(fastest.begin(), fastest.end(), i) != fastest.end();
    }
};

Kept kept_of(const std::vector<ScoreEntry>& solves) {
    Kept kept;
    for (std::size_t i = 0; i < solves.size(); ++i) {
        kept.fastest.push_back(i);
        if (!kept.fewest_moves || solves[i].moves < solves[*kept.fewest_moves].moves)
            kept.fewest_moves = i;
    }
    std::stable_sort(kept.fastest.begin(), kept.fastest.end(), [&](std::size_t a, std::size_t b) {
        return solves[a].time_ms < solves[b].time_ms;
    });
    if (kept.fastest.size() > std::size_t(kKeptFastest))
        kept.fastest.resize(kKeptFastest);
    return kept;
}

ScoreTable table_of_solves(const std::vector<ScoreEntry>& solves) {
    const Kept kept = kept_of(solves);
    ScoreTable table;
    for (const std::size_t i : kept.fastest)
        table.fastest.push_back(solves[i]);
    if (kept.fewest_moves)
        table.fewest_moves = solves[*kept.fewest_moves];
    for (std::size_t i = solves.size(); i-- > 0;) {
        if (kept.keeps(i)) {
            table.newest = solves[i];
            break;
        }
    }
    return table;
}

// Every known line's solve, table by table, in the order of the lines.
using Solves = std::array<std::vector<ScoreEntry>, kScoreTableCount>;

Solves solves_of(const QStringList& lines) {
    Solves solves;
    for (const QString& line : lines) {
        const ScoreLine parsed = parse_line(line);
        if (parsed.table >= 0)
            solves[std::size_t(parsed.table)].push_back(parsed.entry);
    }
    return solves;
}

ScoreBook book_of(const Solves& solves) {
    ScoreBook book;
    book.ok = true;
    for (std::size_t t = 0; t < solves.size(); ++t)
        book.tables[t] = table_of_solves(solves[t]);
    return book;
}

ScoreOutcome failure(const QString& error) {
    ScoreOutcome outcome;
    outcome.error = error;
    return outcome;
}

} // namespace

QString scores_file_path(const QString& data_folder, const QString& solutions_file_name) {
    return data_folder + QStringLiteral("scores/") + solutions_file_name;
}

ScoreBook read_scores(const QString& path) {
    if (!QFileInfo::exists(path))
        return book_of({});
    ReadLinesResult read = read_lines(path);
    if (!read.ok) {
        ScoreBook book;
        book.error = read.error;
        return book;
    }
    return book_of(solves_of(read.lines));
}

ScoreOutcome record_score(const QString& path, int table, const ScoreEntry& entry) {
    QString error;
    if (!ensure_folder(QFileInfo(path).absolutePath(), &error))
        return failure(error);
    // From the re-read to the rename no other copy may write the file, or one of two solves
    // recorded at the same moment would be lost.
    DataFileLock lock(path);
    if (!lock.lock(&error))
        return failure(error);
    // Lines are kept byte for byte, also where they are not UTF-8.
    ReadByteLinesResult read = read_byte_lines_if_present(path);
    if (!read.ok)
        return failure(read.error);
    QByteArrayList stored = std::move(read.lines);
    QStringList lines;
    for (const QByteArray& line : stored)
        lines.append(QString::fromUtf8(line));

    Solves solves = solves_of(lines);
    const ScoreTable before = table_of_solves(solves[std::size_t(table)]);
    ScoreOutcome outcome;
    outcome.ok = true;
    // Of equal times or moves the earlier solve stays ahead, so the new one must do better.
    const bool among_fastest = before.fastest.size() < std::size_t(kKeptFastest) ||
                               entry.time_ms < before.fastest.back().time_ms;
    outcome.best_time = before.fastest.empty() || entry.time_ms < before.fastest.front().time_ms;
    outcome.fewest_moves = !before.fewest_moves || entry.moves < before.fewest_moves->moves;
    if (!among_fastest && !outcome.fewest_moves) {
        outcome.book = book_of(solves);
        return outcome;
    }
    if (outcome.best_time && !before.fastest.empty())
        outcome.beaten_time = before.fastest.front();
    if (outcome.fewest_moves && before.fewest_moves)
        outcome.beaten_moves = before.fewest_moves;

    // The table's lines with the new solve after them; those the table keeps no more are dropped.
    std::vector<ScoreEntry>& own = solves[std::size_t(table)];
    own.push_back(entry);
    const Kept kept = kept_of(own);
    std::vector<ScoreEntry> still;
    QByteArrayList written;
    std::size_t seen = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (parse_line(lines.at(i)).table == table && !kept.keeps(seen++))
            continue;
        written.append(stored.at(i));
    }
    written.append(line_of(table, entry).toUtf8());
    for (std::size_t i = 0; i < own.size(); ++i)
        if (kept.keeps(i))
            still.push_back(own[i]);
    own = std::move(still);

    if (!back_up_data_file(path, &error) ||
        !write_bytes_atomically(path, join_byte_lines(written, read.byte_order_mark), &error))
        return failure(error);
    outcome.book = book_of(solves);
    return outcome;
}

} // namespace plumbrix
