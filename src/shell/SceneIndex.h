#pragma once
// Every scene of the game by build index, with its name. Code and tests name scenes through
// this list only.
namespace scene {

enum Index : int {
    MainMenu = 0,
    Loading = 1,
    Selection = 2,
    FruitDelivery = 3,
    MilkDelivery = 4,
    Strawberry = 5,
    Mango = 6,
    Grape = 7,
    ChocolateCone = 8,
    Cone = 9,
    IceCreamCup = 10,
    IceCreamBox = 11,
    Finale = 12,
    MemoryMatch = 13,
    Stove = 14,
    Stove2 = 15,
    Boiling = 16,
    Boiling2 = 17,
};

constexpr int kCount = 18;

// The scene's name ("2.Selection"); empty outside the list.
constexpr const char* name(int index) {
    constexpr const char* names[kCount] = {
        "0.MainMenu",     "1.Loading",      "2.Selection", "3.FruitDelivery", "4.MilkDelivery",
        "5.Strawberry",   "6.Mango",        "7.Grape",     "8.ChocolateCone", "9.Cone",
        "10.IceCreamCup", "11.IceCreamBox", "12.Finale",   "13.MemoryMatch",  "14.Stove",
        "15.Stove2",      "16.Boiling",     "17.Boiling2",
    };
    return index >= 0 && index < kCount ? names[index] : "";
}

}  // namespace scene
