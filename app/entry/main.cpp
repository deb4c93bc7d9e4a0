#include "app/ClientMain.h"
#include "app/entry/ClientServices.h"

int main(int argc, char** argv)
{
    WireClientServices();
    return ClientMain(argc, argv);
}
