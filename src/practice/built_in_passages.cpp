// The sixteen built-in passages of "EXAM", four lines each.
#include "practice/built_in_passages.h"


namespace {
// clang-format off
constexpr std::array<std::string_view, BuiltInPassages::Count * BuiltInPassages::LinesEach> Lines{
    // 1
    "If all else fails, read the instructions. It sounds like a joke, yet many people assemble a",
    "bookcase, set up a new phone or cook an unfamiliar dish without a glance at the steps that came with",
    "it. The few minutes spent reading are usually repaid many times over in saved effort. Instructions",
    "also warn of the one step that cannot be undone.",
    // 2
    "Shoppers like Ms. Stone, who compare prices before every purchase, tend to spend less over a",
    "year than those who buy on impulse. She keeps a short list of staples, notes what each one costs",
    "at three nearby stores, and waits for a sale on the items she can store. Over a year the habit",
    "saves her enough to pay for a week by the sea.",
    // 3
    "A remarkable feature of T4 DNA is that one of its four bases carries an extra sugar group. The",
    "modified base shields the virus from enzymes of its host that would otherwise cut foreign DNA",
    "apart, so the virus can copy itself inside the cell and go on to infect more. Scientists who study",
    "it have learned much about how genes are read.",
    // 4
    "The rate of movement of a glacier depends on its thickness, the slope of the ground beneath",
    "it and the amount of meltwater at its base. Some glaciers creep only a few metres a year,",
    "while others surge forward by tens of metres in a single day. Rocks carried by the ice",
    "grind the valley floor as the glacier moves.",
    // 5
    "The Gemini program flew ten crewed missions in two years. Its astronauts learned to change",
    "orbits, to meet and dock with another craft and to work outside the capsule, skills that the",
    "later flights to the Moon could not do without. Each flight built on the one before it. The",
    "program also tested suits, food and ways of landing safely.",
    // 6
    "Polyphony began making headway when singers in medieval churches added a second voice above",
    "the chant. At first the new line simply moved in parallel with the old one, but over time",
    "composers let the voices move freely, and music with many parts became common. By the end of",
    "the Middle Ages four or more voices were heard.",
    // 7
    "In American history, the building of the railroads changed how people lived and worked. Goods",
    "that had once taken weeks to cross the land now arrived in days, towns grew up along the",
    "tracks, and farmers could sell their crops in markets far away from home. Railroads also bound",
    "distant regions into one national market.",
    // 8
    "Fractionation is a process in which a mixture is divided into parts whose properties differ.",
    "In an oil refinery crude oil is heated until it boils; the vapour rises through a tall column",
    "and each part condenses at the height where the column is cool enough. The lightest parts,",
    "such as gases and petrol, rise to the very top.",
    // 9
    "Signs of a limb fracture include pain that grows worse with movement, swelling, bruising and a",
    "limb that looks bent or shorter than the other. Keep the limb still, support it in the position in",
    "which it was found, and seek medical help before moving the person far. A cold pack wrapped in a",
    "cloth can ease the swelling while you wait.",
    // 10
    "Features of speech such as pitch, pace and pauses carry meaning beyond the words",
    "themselves. A question can be heard in a rising tone, and a short silence before a phrase",
    "can make a listener pay closer attention to what comes next in the talk. Good speakers use",
    "these features to keep an audience with them.",
    // 11
    "Geochronology is the study of the ages of rocks, fossils and sediments. Scientists measure the",
    "decay of radioactive elements locked in minerals and compare layers from distant places, so",
    "they can place events from the history of the Earth in order. Their dates show that the planet",
    "is about four and a half billion years old.",
    // 12
    "As we said, GNP measures the value of all goods and services produced by the residents of a",
    "country in one year, wherever they happen to work. It counts only final goods, so that the wheat",
    "sold to a baker is not counted a second time in the price of the bread. Goods made abroad by",
    "firms of the country are counted as well.",
    // 13
    "The amount of reserves a bank must hold is set as a share of the deposits it takes in. When",
    "the required share falls, banks can lend more of each deposit, the new loans become",
    "deposits at other banks, and the supply of money in the economy grows. When the share",
    "rises, lending shrinks and the money supply falls.",
    // 14
    "The gap between supply and demand closes through price. When buyers want more of a good",
    "than sellers offer, the price rises; some buyers drop out and some new sellers appear,",
    "until the amount offered and the amount wanted are once again the same. The price at which",
    "this happens is called the price of balance.",
    // 15
    "If we understand the meaning of scarcity, we see why every choice has a cost. Time, money and",
    "materials are limited, so using them for one purpose means giving up another; the value of the",
    "best option given up is what economists call the cost of the choice. Scarcity applies to",
    "nations as well as to families and firms.",
    // 16
    "When economists identify a market failure, they look for a case in which free trade leaves some",
    "gains unused. Pollution is the usual example: a factory that does not pay for the harm its smoke",
    "causes will produce more than is good for the people who live near it. A tax on the smoke is one",
    "way to bring the cost back to the factory.",
};
// clang-format on

constexpr bool linesHaveTheirShape()
{
    // Runs at compile time through the static_assert below, so it costs nothing when the program
    // runs. The loop covers the whole array of Count * LinesEach entries, including entries that
    // have no text of their own: an initialiser list that is too short leaves empty views at the
    // end.
    for (size_t i = 0; i < Lines.size(); ++i) {
        // The fourth line of each passage has the remainder 3. Index 27, for example, is the last
        // line of the seventh passage, as 27 % 4 is 3.
        const bool last = i % BuiltInPassages::LinesEach == BuiltInPassages::LinesEach - 1;
        // The size counts bytes, which equals characters in a single-byte character set such as
        // Windows-1252. A character typed here as a multi-byte sequence would count more than
        // once.
        const size_t n = Lines[i].size();
        // The upper limit of MaxLineLength holds for every line, the range of 41 to 72 only for a
        // closing line. "distant regions into one national market." has exactly 41 characters and
        // just passes. The lower bound also catches a forgotten line or a missing comma between
        // two literals: either one leaves the final entry empty, and its size of 0 is below 41.
        if (n > BuiltInPassages::MaxLineLength || (last && (n < 41 || n > 72)))
            return false;
        // Rejects the control codes 0 to 31, so no tab or line break can slip into a line. The
        // second half of the test is for platforms where char is signed: there the bytes from 0x80
        // up are negative and would otherwise count as less than a blank. Where char is unsigned
        // they are above the blank anyway, so the result is the same on both.
        for (char c : Lines[i])
            if (c < ' ' && c >= 0)
                return false;
    }
    // Reached only when no entry broke a rule, since the first bad line ends the check.
    return true;
}
// A passage edited out of shape stops the build here. When this fails, check the length of the
// changed line first, then that its passage still has four lines, because one line too few shifts
// all later passages by one row.
static_assert(linesHaveTheirShape(), "every line fits, the last of each passage is 41 to 72 characters");
}  // namespace

// The view points into string literals, which live as long as the program, so the caller may keep
// it and has nothing to free.
std::string_view BuiltInPassages::line(int passage, int row)
{
    // Passages lie one after another, four entries each: passage 2, row 3 is entry 2 * 4 + 3 = 11.
    // Both arguments must be within the ranges given in the header, since the index is used
    // without a check and a row of 4 would land on the first line of the next passage.
    return Lines[size_t(passage * LinesEach + row)];
}
