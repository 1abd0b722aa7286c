#pragma once
// Stand-in for the device's current activity: moving the game's task to the background. The
// request is logged and counted; the program itself keeps running (a phone keeps the game
// alive behind the home screen).
namespace AndroidActivity {

void MoveTaskToBack(bool nonRoot);
int MoveTaskToBackCount();
void Reset();

}  // namespace AndroidActivity
