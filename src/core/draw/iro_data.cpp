/*
 * Looks up a packed 24-bit colour by its code in a fixed table that is built once, at the first
 * lookup. iroColor and iroHanareru both check the range before they index, since IroData hands out
 * the bare array. Red sits in the low byte, the order in which Rgb::fromLong unpacks it.
 */
#include "draw/iro_data.h"

namespace kenmora {
namespace {

std::array<uint32_t, kIroDataSize> buildPalette() {
    // The braces zero the array: a code without an entry below stays 0.
    std::array<uint32_t, kIroDataSize> p{};
    struct Entry {
        int code, r, g, b;
    };
    static constexpr Entry entries[] = {
        {0, 255, 255, 255}, {1, 0, 0, 0},       {2, 255, 0, 0},     {3, 100, 100, 100},
        {4, 255, 204, 255}, {5, 255, 0, 255},   {6, 51, 153, 255},  {7, 51, 0, 204},
        {8, 245, 255, 255}, {9, 0, 125, 0},     {10, 255, 0, 102},  {11, 0, 255, 255},
        {12, 255, 153, 204}, {13, 153, 102, 50}, {14, 51, 255, 51},  {15, 153, 0, 204},
        {16, 204, 0, 0},    {17, 0, 102, 50},   {18, 0, 0, 255},    {19, 255, 0, 0},
        {20, 119, 119, 119}, {21, 235, 235, 235}, {22, 215, 215, 255}, {23, 102, 153, 102},
        {24, 255, 102, 0},  {25, 255, 153, 0},  {26, 0, 153, 153},  {27, 255, 0, 0},
        {28, 0, 0, 255},    {29, 178, 178, 178}, {30, 255, 255, 230}, {31, 204, 0, 255},
        {32, 105, 51, 0},   {33, 0, 153, 0},    {34, 255, 255, 235}, {35, 245, 255, 245},
        {36, 204, 0, 204},  {37, 0, 0, 204},    {38, 0, 153, 153},  {39, 204, 51, 51},
        {40, 51, 0, 0},     {41, 128, 128, 0},  {42, 51, 51, 0},    {43, 102, 51, 51},
        {44, 51, 153, 255}, {45, 0, 153, 102},  {46, 102, 153, 102}, {50, 204, 0, 204},
        {51, 0, 0, 204},    {52, 0, 153, 153},  {53, 204, 51, 51},  {54, 51, 0, 0},
        {55, 153, 153, 0},  {56, 77, 77, 77},   {57, 255, 153, 0},  {58, 51, 153, 204},
        {59, 204, 153, 255}, {65, 230, 230, 230}, {66, 206, 206, 206}, {67, 170, 170, 170},
        {68, 122, 122, 122},
    };
    // No range check here, so an entry's code must stay below kIroDataSize. If a code were listed
    // twice, the later entry would win.
    for (const Entry& e : entries) p[std::size_t(e.code)] = rgbColor(e.r, e.g, e.b);
    return p;
}

}  // namespace

const std::array<uint32_t, kIroDataSize>& IroData() {
    // A local static is built at the first call, so initialisers of globals elsewhere can use the
    // palette too.
    static const std::array<uint32_t, kIroDataSize> palette = buildPalette();
    return palette;
}

uint32_t iroColor(int code) {
    if (code < 0 || code >= kIroDataSize) return 0;
    return IroData()[std::size_t(code)];
}

bool iroHanareru(int code) {
    if (code < 0 || code >= kIroDataSize) return true;
    // Must come before the channel test: code 66 is 206 in each channel, 49 below white, and would
    // pass it.
    if (code >= 65) return false;  // the grid's greys
    const uint32_t c = IroData()[std::size_t(code)];
    const int tikai = 48;  // a channel this near white reads as white on the board
    // One channel is enough. Code 4 (255, 204, 255) is 51 below white in green and stands apart;
    // code 22 (215, 215, 255) is at most 40 below and does not.
    return 255 - redOf(c) >= tikai || 255 - greenOf(c) >= tikai || 255 - blueOf(c) >= tikai;
}

}  // namespace kenmora
