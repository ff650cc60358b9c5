#include "IRemoteControlModule.h"

class FRemoteControlModule : public IRemoteControlModule
{
};

IMPLEMENT_MODULE(FRemoteControlModule, RemoteControl)
