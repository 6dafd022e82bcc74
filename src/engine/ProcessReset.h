#pragma once
// Class-wide state that a new game process starts without. A class with such state registers
// its reset once, next to the state itself:
//
//   static const rt::ProcessReset kReset{&MainMenu::ResetClassState};
//
// and the game's start-up (and every test fixture) calls ProcessReset::runAll().
namespace rt {

class ProcessReset {
public:
    using Reset = void (*)();
    explicit ProcessReset(Reset reset);
    // Runs every registered reset, in registration order.
    static void runAll();
};

}  // namespace rt
