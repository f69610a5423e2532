#pragma once

#include <cstdint>

// The bounds every drawing file keeps (docs/FILE_FORMAT.md states them). A
// file beyond one is refused before the program takes memory for it, and a
// drawing beyond one is not saved, so every saved file opens again.

// The newest version this program reads. It writes a drawing in the oldest
// version that holds it, so that the readers that can show it read it: 1, as
// ever, for a drawing without arrowheads at the start size, whose bytes stay
// those version 1 wrote; 2 for one with arrowheads, which version 1 would
// show as plain lines, or with a picture of another size, which version 1
// would show cut to the start size; 3 for one with a picture object, a kind
// versions 1 and 2 do not know.
inline constexpr std::int32_t mvlVersion = 3;
inline constexpr std::int32_t mvlMinReaderVersion = 1;
inline constexpr std::int32_t mvlHeadsVersion = 2;
inline constexpr std::int32_t mvlSizedVersion = 2;
inline constexpr std::int32_t mvlPictureVersion = 3;
inline constexpr char mvlFormatName[] = "Mavelo drawing";

inline constexpr std::int64_t mvlMaxFileBytes = std::int64_t(16) << 20;
// Arrays and objects in the whole file, a point being one: Qt's parser takes
// some 170 bytes for each, against some 20 for a number.
inline constexpr std::int64_t mvlMaxContainers = 1'000'000;
inline constexpr std::int64_t mvlMaxShapes = 100'000;
inline constexpr std::int64_t mvlMaxPointsPerShape = 100'000;
// In UTF-16 code units, as the text dialog counts them.
inline constexpr std::int64_t mvlMaxTextLength = 65'536;
inline constexpr std::int64_t mvlMaxFontNameLength = 256;
// Containers inside containers, the outermost object counting 1.
inline constexpr int mvlMaxDepth = 16;
inline constexpr std::int32_t mvlMaxPenWidth = 1000;
inline constexpr std::int32_t mvlMaxFontHeight = 4096;
// Pixels of all the texts' own bitmaps together (256 MiB): each text keeps
// up to a whole picture's worth.
inline constexpr std::int64_t mvlMaxTextPixels = std::int64_t(64) << 20;
// A picture object's own pixels: each side 1 to 8192, and the pixels of all
// of a drawing's picture objects together at most 64 Mi (256 MiB), checked
// from each picture's header before it is decoded.
inline constexpr std::int32_t mvlMaxPictureSide = 8192;
inline constexpr std::int64_t mvlMaxPicturePixels = std::int64_t(64) << 20;
