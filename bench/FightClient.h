#pragma once

// The fight benchmarks share one running client, made by the first of them; a
// benchmark that needs a world of its own ends it first, and so does the program.
void StopFightClient();
