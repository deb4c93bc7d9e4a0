#pragma once

// What a test that registered a subsystem's window classes undoes as it ends, so that the
// next test gets the placeholder windows again.
//
//     EquipWindows::RegisterWindowClasses();   // as the test starts
//     UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);   // as it ends

// Takes every class the registration gives an id to out of the window factory; the other
// classes stay.
void UnregisterWindowClasses(void (*registration)());
// The chat windows' classes and the floating chat windows' maker their registration sets.
void UnregisterChatWindows();
// The map and route windows' classes and the hooks their registration sets (the route
// finder's, the airship's tooltip, the party booking's, the map scripts').
void UnregisterWorldMapWindows();
