#pragma once

// Fills the factory and teardown steps of the managers this build has with their
// subsystems' create, init and destroy calls. Called by WireClientServices.
void WireBuiltManagers();
