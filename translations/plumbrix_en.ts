<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChallengeDialog</name>
    <message numerus="yes">
        <location filename="../ui/challenge_dialog.cpp" line="+31"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionTiles</name>
    <message numerus="yes">
        <location filename="../ui/thumbnail_delegate.cpp" line="+166"/>
        <source>%1 of %n variants found, %2 with help</source>
        <translation>
            <numerusform>%1 of %n variant found, %2 with help</numerusform>
            <numerusform>%1 of %n variants found, %2 with help</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 of %n variants found</source>
        <extracomment>A class&apos;s tile: %1 of its %n variants found.</extracomment>
        <translation>
            <numerusform>%1 of %n variant found</numerusform>
            <numerusform>%1 of %n variants found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionView</name>
    <message numerus="yes">
        <location filename="../ui/collection_view.cpp" line="+69"/>
        <source>Saved solutions (%n)</source>
        <extracomment>A tab: the player&apos;s saved solutions, %n of them.</extracomment>
        <translation>
            <numerusform>Saved solutions (%n)</numerusform>
            <numerusform>Saved solutions (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Up to symmetry (%n classes)</source>
        <extracomment>A tab: the solutions grouped into classes that differ only by turning or mirroring the whole board; %n classes.</extracomment>
        <translation>
            <numerusform>Up to symmetry (%n class)</numerusform>
            <numerusform>Up to symmetry (%n classes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameClock</name>
    <message numerus="yes">
        <location filename="../app/status_line.cpp" line="+30"/>
        <source>%n moves</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n hints</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message numerus="yes">
        <location filename="../app/puzzle_game_form_replay.cpp" line="+126"/>
        <source>%1 from %2 (total %n variants of solution exists)</source>
        <extracomment>The caption of a board in the slideshow: %1 is its place among the %2 saved solutions; %n solutions exist in all.</extracomment>
        <translation>
            <numerusform>%1 from %2 (total %n variants of solution exists)</numerusform>
            <numerusform>%1 from %2 (total %n variants of solution exists)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameStatus</name>
    <message numerus="yes">
        <location filename="../app/accessibility.cpp" line="+192"/>
        <source>%n spikes meet at the corner of slots %1</source>
        <translation>
            <numerusform>%n spike meets at the corner of slots %1</numerusform>
            <numerusform>%n spikes meet at the corner of slots %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n of %1 slots filled</source>
        <extracomment>The board&apos;s status: how many (%n) of the board&apos;s slots (%1, always 13) hold a piece.</extracomment>
        <translation>
            <numerusform>%n of %1 slots filled</numerusform>
            <numerusform>%n of %1 slots filled</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayerRoster</name>
    <message numerus="yes">
        <location filename="../session/player_roster.cpp" line="+409"/>
        <source>%n saved solutions</source>
        <translation>
            <numerusform>%n saved solution</numerusform>
            <numerusform>%n saved solutions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n solved challenges</source>
        <translation>
            <numerusform>%n solved challenge</numerusform>
            <numerusform>%n solved challenges</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../storage/progress_text.cpp" line="+14"/>
        <source>%n of %1 solutions found · %2 with help · %3 of %4 up to symmetry</source>
        <extracomment>%n solutions the player found alone, of %1 there are; %2 more found only with help; %3 classes of the player&apos;s own finds up to the board&apos;s symmetries, of %4.</extracomment>
        <translation>
            <numerusform>%n of %1 solutions found · %2 with help · %3 of %4 up to symmetry</numerusform>
            <numerusform>%n of %1 solutions found · %2 with help · %3 of %4 up to symmetry</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n of %1 solutions found · %2 of %3 up to symmetry</source>
        <extracomment>%n solutions the player found, of %1 there are; %2 classes of those finds up to the board&apos;s symmetries, of %3.</extracomment>
        <translation>
            <numerusform>%n of %1 solutions found · %2 of %3 up to symmetry</numerusform>
            <numerusform>%n of %1 solutions found · %2 of %3 up to symmetry</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolutionsTool</name>
    <message numerus="yes">
        <location filename="../cli/challenge_commands.cpp" line="+63"/>
        <source>the given pieces of slot(s) %1 are not as given</source>
        <extracomment>%1 lists the slots (&quot;2, 7&quot;); the count chooses the form.</extracomment>
        <translation>
            <numerusform>the given piece of slot %1 is not as given</numerusform>
            <numerusform>the given pieces of slots %1 are not as given</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>piece(s) %1 lie in no slot</source>
        <extracomment>%1 lists the pieces (&quot;3, 12&quot;); the count chooses the form.</extracomment>
        <translation>
            <numerusform>piece %1 lies in no slot</numerusform>
            <numerusform>pieces %1 lie in no slot</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+78"/>
        <source>challenge %1: level %2 of %3, %4 of %5 in its level, %n pieces given</source>
        <extracomment>%1 is the challenge&apos;s number, %2 its level of %3 levels, %4 its place among the %5 challenges of that level; the count is how many pieces lie on the board from the start.</extracomment>
        <translation>
            <numerusform>challenge %1: level %2 of %3, %4 of %5 in its level, %n piece given</numerusform>
            <numerusform>challenge %1: level %2 of %3, %4 of %5 in its level, %n pieces given</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveResult</name>
    <message numerus="yes">
        <location filename="../session/solve_result.cpp" line="+33"/>
        <source>%n moves</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n hints</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message numerus="yes">
        <location filename="../ui/statistics_charts.cpp" line="+162"/>
        <source>Own finds (%n)</source>
        <extracomment>A legend: the solutions found without help, %n of them.</extracomment>
        <translation>
            <numerusform>Own finds (%n)</numerusform>
            <numerusform>Own finds (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Including help (%n)</source>
        <extracomment>A legend: all the solutions found, with help or without, %n of them.</extracomment>
        <translation>
            <numerusform>Including help (%n)</numerusform>
            <numerusform>Including help (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>Not shown: %n found on unknown dates</source>
        <translation>
            <numerusform>Not shown: %n found on unknown dates</numerusform>
            <numerusform>Not shown: %n found on unknown dates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Not shown: %n found on unknown dates (%1 own)</source>
        <translation>
            <numerusform>Not shown: %n found on unknown dates (%1 own)</numerusform>
            <numerusform>Not shown: %n found on unknown dates (%1 own)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+242"/>
        <source>%1 · %n moves</source>
        <extracomment>A bar&apos;s figure: the fastest time (%1, such as 2:05) and the fewest moves.</extracomment>
        <translation>
            <numerusform>%1 · %n move</numerusform>
            <numerusform>%1 · %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+70"/>
        <source>%n solutions found · %1 more with help · %2 of %3 classes</source>
        <translation>
            <numerusform>%n solution found · %1 more with help · %2 of %3 classes</numerusform>
            <numerusform>%n solutions found · %1 more with help · %2 of %3 classes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n solutions found · %1 of %2 classes</source>
        <extracomment>%n solutions found without help, and their classes: %1 of all %2.</extracomment>
        <translation>
            <numerusform>%n solution found · %1 of %2 classes</numerusform>
            <numerusform>%n solutions found · %1 of %2 classes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageMessages</name>
    <message numerus="yes">
        <location filename="../storage/repair.cpp" line="+80"/>
        <source>... and %n more invalid records.</source>
        <translation>
            <numerusform>... and %n more invalid record.</numerusform>
            <numerusform>... and %n more invalid records.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Saved solutions fixed. %n damaged records were left out.</source>
        <extracomment>More than one record left out; one has its own text.</extracomment>
        <translation>
            <numerusform>Saved solutions fixed. %n damaged record was left out.</numerusform>
            <numerusform>Saved solutions fixed. %n damaged records were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../storage/solution_record.cpp" line="+147"/>
        <source>has only %n fields; a record needs %1</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %n fields were found, %1 are needed.</extracomment>
        <translation>
            <numerusform>has only %n field; a record needs %1</numerusform>
            <numerusform>has only %n fields; a record needs %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../storage/solutions_file.cpp" line="+60"/>
        <source>... and %n more.</source>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../storage/text_file.cpp" line="+290"/>
        <source>Only its first %n lines were read.</source>
        <translation>
            <numerusform>Only its first %n line was read.</numerusform>
            <numerusform>Only its first %n lines were read.</numerusform>
        </translation>
    </message>
</context>
</TS>
