#pragma once
// Where the project manager goes when it is shown: its stored place, pulled back so that at
// least 4 pixels of it stay on the screen along each axis.

namespace project {

int placeOnAxis(int position, int size, int screenSize);

} // namespace project
