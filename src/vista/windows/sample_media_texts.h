// The texts of the Vista sample media: the three TV recordings under the
// Sample Media tiles, and the eleven Sample Music tracks in the order of
// their titles. Every one is the game's own invention; a text wider than its
// column is kept already cut, ending in "...".
#pragma once
#include <array>
#include <string_view>

namespace rd {

// By tile (MULTIP[31] 1 to 3); "#" breaks the line.
inline constexpr std::array<std::string_view, 3> kSampleRecordings = {
    "Reef Life",
    "Snow Owls#at Dusk",
    "Dunes",
};

struct SampleTrack {
    std::string_view title, artist, album, number, genre;
};
// clang-format off
// By row (MULTIP[15] and MULTIP[32] 1 to 11).
inline constexpr std::array<SampleTrack, 11> kSampleTracks = {{
    {"Amber Road",         "Nadia Wrenf...",  "Coastlines",   "4",  "Folk"},
    {"Blue Lanterns",      "The Halcyo...",   "Night Mar...", "2",  "Jazz"},
    {"Clockwork Har...",   "Copper Meri...",  "Small Ma...",  "7",  "Electronic"},
    {"Dust and Dayli...",  "Orrin Vale",      "Long Sum...",  "1",  "Country"},
    {"Evening on La...",   "Ilsa Brennic...", "Still Waters", "11", "Classical"},
    {"Foxglove",           "Nadia Wrenf...",  "Coastlines",   "9",  "Folk"},
    {"Glass Skyline",      "Neon Orchard",    "City of M...", "3",  "Electronic"},
    {"Highland Morning",   "Ilsa Brennic...", "Still Waters", "5",  "Classical"},
    {"Lullaby for a Li...", "The Halcyo...",  "Night Mar...", "12", "Jazz"},
    {"Paper Boats",        "Juniper Static",  "Postcards...", "6",  "Pop"},
    {"Slow River Blues",   "Marlow Tibbs",    "Porch Lig...", "8",  "Blues"},
}};
// clang-format on

}  // namespace rd
