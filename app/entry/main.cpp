#include "app/ClientMain.h"
#include "app/ClientServices.h"

int main(int argc, char** argv)
{
    WireClientServices();
    return ClientMain(argc, argv);
}
