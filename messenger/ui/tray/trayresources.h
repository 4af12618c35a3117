#pragma once
// The tray's pictures, sound and help page live in the resources of the ui library, which a
// static library registers by hand once.
namespace TrayResources
{
void init();
}
