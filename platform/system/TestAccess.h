#pragma once

// What only the tests read of a class (a count, a private member, a restore between
// tests) is kept out of the product: the class names TestAccess its friend,
//
//     template <class> friend struct ::TestAccess;
//
// and the tests define TestAccess<TheClass> beside themselves, with the accessors they
// use as static members. The client defines no specialisation, so none of it is built
// into the program.
template <class T>
struct TestAccess;
