#pragma once

// Gives the manager factory the creators of the data managers built so far (champion
// monsters, sprite action tables, item DB names, item reform rules, enchant groups) and
// connects the champion monsters and the sprite action tables to the actors and the
// reform rules to the reform window's packets.
void WireDataManagers();
