#include "actor/CPc.h"

CPc::CPc()
{
    isPc = 1;
}
