#pragma once

// The values that the direct value popup shows.
class JQ_DirectValueData {};
