// The sentences of an explained hint, in the player's language (the game and the command line).
#include "hint_text.h"

#include <QCoreApplication>
#include <algorithm>

namespace plumbrix {

namespace {

// Looks the sentence up in the "HintText" context. A sentence with no translation comes back as it
// is, so the English literals double as the fallback.
QString tr(const char* text) {
    return QCoreApplication::translate("HintText", text);
}

// "1", "1 and 4", "2, 3, 5 and 6".
QString listed(const std::vector<int>& numbers) {
    QString text;
    // The text grows from left to right: {2, 3, 5} becomes "2", then "2, 3", then "2, 3 and 5".
    // The test for the first number comes before the test for the last, so a single number stays
    // bare. An empty vector gives an empty string.
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i == 0)
            text = QString::number(numbers[i]);
        else if (i + 1 == numbers.size())
            //: Joins the last number of a list: "2, 3 and 5".
            text = tr("%1 and %2").arg(text).arg(numbers[i]);
        else
            text = tr("%1, %2").arg(text).arg(numbers[i]);
    }
    return text;
}

// Bit k - 1 stands for corner k, so bits 5 (binary 101) gives corners 1 and 3. The corners come
// out in ascending order, which is how listed() then prints them; bits from kSpikeCount up are
// ignored.
std::vector<int> corners_of(int bits) {
    std::vector<int> corners;
    for (int k = 1; k <= kSpikeCount; ++k)
        if (bits & (1 << (k - 1)))
            corners.push_back(k);
    return corners;
}

// "unturned", "turned 60°", "mirrored", "turned 120° and mirrored".
QString orientation(int angle, bool flipped) {
    // An angle of zero is settled first, so the text never says "turned 0°".
    if (angle == 0)
        return flipped ? tr("mirrored") : tr("unturned");
    //: %1 is an angle in degrees.
    return (flipped ? tr("turned %1\u00b0 and mirrored") : tr("turned %1\u00b0")).arg(angle);
}

QString orientation(const Choice& c) {
    // c.pattern counts within the patterns of its own kind, so it means nothing without c.kind and
    // must be a valid index there.
    const Pattern& p = kind_patterns(c.kind)[size_t(c.pattern)];
    return orientation(p.angle, p.flipped);
}

// What the dead end of a laid candidate is: "slot 5 would have no piece that fits", or with
// `at_once` "slot 5 would then have no piece that fits".
QString dead_end_clause(const DeadEnd& end, const BoardState& state, bool at_once) {
    switch (end.what) {
    case DeadEnd::What::Slot:
        return (at_once ? tr("slot %1 would then have no piece that fits")
                        : tr("slot %1 would have no piece that fits"))
            .arg(end.slot);
    case DeadEnd::What::Kind:
        // The kind numbered kPieceCount - 1 is worded as the pair 12 and 13, because
        // piece_for_kind would name just one piece.
        if (end.kind == kPieceCount - 1)
            return at_once ? tr("pieces 12 and 13 would then not both fit anywhere")
                           : tr("pieces 12 and 13 would not both fit anywhere");
        return (at_once ? tr("piece %1 would then fit nowhere") : tr("piece %1 would fit nowhere"))
            .arg(piece_for_kind(state, end.kind));
    case DeadEnd::What::Point:
        return (at_once ? tr("corner %1 of slot %2 could then get no spike")
                        : tr("corner %1 of slot %2 could get no spike"))
            .arg(end.corner)
            .arg(end.slot);
    case DeadEnd::What::None:
        break;
    }
    return {};
}

// A step of a chain: "slot 4 would have to take piece 6".
QString chain_clause(const Deduction& d, const BoardState& state) {
    // Tested before the rule: a step that lays a piece reads the same whichever rule forced it.
    // What is left is either a kind confined to the slots in kind_slots or, for the last sentence,
    // a corner named by d.slot and d.corner rather than by d.choice.
    if (d.places)
        return tr("slot %1 would have to take piece %2")
            .arg(d.choice.slot)
            .arg(piece_for_kind(state, d.choice.kind));
    if (d.rule == Rule::OnlyOnePlace)
        return tr("piece %1 would have to go in slot %2")
            .arg(piece_for_kind(state, d.choice.kind))
            .arg(listed(d.kind_slots));
    return tr("slot %1 would need a spike at its corner %2").arg(d.slot).arg(d.corner);
}

QString deduction_sentence(const Deduction& d, const BoardState& state) {
    // Worked out before the switch, so d.choice.kind has to be a kind piece_for_kind accepts even
    // for PointCounting, whose sentences do not name the piece.
    const int piece = piece_for_kind(state, d.choice.kind);
    switch (d.rule) {
    case Rule::OnlyOneFits: {
        // Holds no, one or two reasons. With taken_corners 1 and needed_corners 4 the result is
        // "corner 1 is taken, corner 3 can get its spike only from here". Each reason has its
        // numbers filled in before the join, so no marker of its own is left for the later arg
        // calls to replace by mistake.
        QStringList why;
        const std::vector<int> taken = corners_of(d.taken_corners);
        const std::vector<int> needed = corners_of(d.needed_corners);
        if (!taken.empty())
            why << (taken.size() == 1 ? tr("corner %1 is taken") : tr("corners %1 are taken"))
                       .arg(listed(taken));
        if (!needed.empty())
            why << (needed.size() == 1 ? tr("corner %1 can get its spike only from here")
                                       : tr("corners %1 can get their spike only from here"))
                       .arg(listed(needed));
        //: %1 is the slot, %2 why ("corner 1 is taken"), %3 the piece, %4 how it lies.
        if (!why.isEmpty())
            return tr("Slot %1: %2; of the pieces left only piece %3, %4, fits.")
                .arg(d.choice.slot)
                .arg(why.join(tr(", ")))
                .arg(piece)
                .arg(orientation(d.choice));
        return tr("Slot %1: of the pieces left only piece %2, %3, fits.")
            .arg(d.choice.slot)
            .arg(piece)
            .arg(orientation(d.choice));
    }
    case Rule::OnlyOnePlace:
        if (d.places)
            return tr("Piece %1 fits only in slot %2, %3.")
                .arg(piece)
                .arg(d.choice.slot)
                .arg(orientation(d.choice));
        // The wording names 12 and 13 without looking at d.choice.kind, so it relies on several
        // slots being listed for that pair alone.
        if (d.kind_slots.size() > 1)
            return tr("Pieces 12 and 13 fit only in slots %1, so no other piece goes there.")
                .arg(listed(d.kind_slots));
        return tr("Piece %1 fits only in slot %2, so no other piece goes there.")
            .arg(piece)
            .arg(d.choice.slot);
    case Rule::PointCounting:
        // The two cases conclude in opposite directions: here the other slots lose a spike at that
        // corner, below this slot itself is limited to pieces that have one.
        if (d.every_candidate)
            return tr("Every piece that fits slot %1 puts a spike at its corner %2, so no other "
                      "slot may put one there.")
                .arg(d.slot)
                .arg(d.corner);
        return tr("Only slot %1 can still put a spike at its corner %2, so it takes a piece with "
                  "a spike there.")
            .arg(d.slot)
            .arg(d.corner);
    case Rule::OneStepAhead:
        //: %1 the piece, %2 how it lies, %3 the slot, %4 what would go wrong.
        return tr("Piece %1 %2 cannot go in slot %3: %4.")
            .arg(piece)
            .arg(orientation(d.choice))
            .arg(d.choice.slot)
            .arg(dead_end_clause(d.dead_end, state, true));
    case Rule::Chain: {
        QStringList steps;
        for (size_t i = 0; i < d.chain.size(); ++i) {
            // "Piece 8 would have to go in slot 5" says nothing more when the chain lays it later.
            const Deduction& step = d.chain[i];
            // The search starts one past step i, so a step never counts itself, and for the last
            // step the range is empty. Leaving steps out cannot empty the list: each one left out
            // has a later step that lays the same kind, and a laying step is always kept.
            const bool laid_later = std::any_of(
                d.chain.begin() + std::ptrdiff_t(i) + 1, d.chain.end(),
                [&](const Deduction& x) { return x.places && x.choice.kind == step.choice.kind; });
            if (step.rule == Rule::OnlyOnePlace && !step.places && laid_later)
                continue;
            steps << chain_clause(step, state);
        }
        //: %1 the piece, %2 how it lies, %3 the slot, %4 the forced steps, %5 the dead end.
        return tr("If piece %1 %2 went in slot %3, %4, and then %5.")
            .arg(piece)
            .arg(orientation(d.choice))
            .arg(d.choice.slot)
            .arg(steps.join(tr(", ")))
            .arg(dead_end_clause(d.dead_end, state, false));
    }
    }
    // Each case above returns, so only a rule value without a case gets here.
    return {};
}

// Gives exactly two sentences, first what is wrong and then what to take off. A collision is
// tested first and hides any dead end; it is placed by the hint's own corner and slot, the others
// by those of hint.dead_end.
QStringList blocked_sentences(const ExplainedHint& hint, const BoardState& state) {
    QStringList out;
    if (hint.collision)
        out << tr("Two spikes meet at corner %1 of slot %2.").arg(hint.corner).arg(hint.slot);
    else if (hint.dead_end.what == DeadEnd::What::Slot)
        out << tr("No piece left fits slot %1.").arg(hint.dead_end.slot);
    else if (hint.dead_end.what == DeadEnd::What::Kind)
        out << (hint.dead_end.kind == kPieceCount - 1
                    ? tr("Pieces 12 and 13 do not both fit in the empty slots.")
                    : tr("Piece %1 fits in no empty slot.")
                          .arg(piece_for_kind(state, hint.dead_end.kind)));
    else if (hint.dead_end.what == DeadEnd::What::Point)
        out << tr("Corner %1 of slot %2 can get no spike.")
                   .arg(hint.dead_end.corner)
                   .arg(hint.dead_end.slot);
    else
        out << tr("No completion keeps the pieces as they lie.");
    // An empty take_off does not mean that nothing has to come off; it is reported as more than
    // three pieces.
    if (hint.take_off.empty())
        out << tr("More than three pieces would have to come off.");
    else
        out << (hint.take_off.size() == 1 ? tr("Take off piece %1.") : tr("Take off pieces %1."))
                   .arg(listed(hint.take_off));
    return out;
}

} // namespace

QStringList hint_sentences(const ExplainedHint& hint, const BoardState& state) {
    QStringList out;
    switch (hint.kind) {
    case ExplainedHint::Kind::Solved:
        out << tr("The board is complete.");
        break;
    case ExplainedHint::Kind::Explained:
        // One sentence for each step, in order. All are worded against the same state, which is
        // not advanced as the steps are told, and no steps give an empty list.
        for (const Deduction& d : hint.steps)
            out << deduction_sentence(d, state);
        break;
    case ExplainedHint::Kind::Shared:
        if (hint.completions == 1)
            out << tr("The one completion puts piece %1 in slot %2.")
                       .arg(hint.move.piece)
                       .arg(hint.move.slot);
        else
            out << tr("All %1 completions put piece %2 in slot %3.")
                       .arg(hint.completions)
                       .arg(hint.move.piece)
                       .arg(hint.move.slot);
        break;
    case ExplainedHint::Kind::Open:
        // The inner ruled_out is what tells whether there is a deduction to report; when it is
        // empty, the sentence about the remaining completions stands alone.
        if (!hint.ruled_out.ruled_out.empty())
            out << deduction_sentence(hint.ruled_out, state);
        out << tr("%1 completions remain and they differ in every empty slot; piece %2 in slot %3 "
                  "leads to some of them.")
                   .arg(hint.completions)
                   .arg(hint.move.piece)
                   .arg(hint.move.slot);
        break;
    case ExplainedHint::Kind::Blocked:
        out = blocked_sentences(hint, state);
        break;
    }
    return out;
}

} // namespace plumbrix
