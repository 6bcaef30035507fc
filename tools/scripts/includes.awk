# Names every #include below src/ that points the wrong way, and then fails.

BEGIN {
    may_include["engine"]   = "engine"
    may_include["platform"] = "engine platform"
    may_include["server"]   = "server"
    may_include["frame"]    = "engine baked frame"
    may_include["play"]     = "engine baked frame play world steering"
    may_include["world"]    = "engine baked frame play world steering"
    may_include["steering"] = "engine baked frame play world steering"
    may_include["frontend"] = "engine baked frame play world steering frontend"
    may_include["app"]      = "engine baked frame play world steering frontend platform server app"
}

function layer_of(path) {
    # These parts of the frame steer the player, so they stand beside him.
    if (path ~ /^frame\/(controls|debug)\//) return "steering"
    return substr(path, 1, index(path, "/") - 1)
}

function complain(reason) {
    print FILENAME ":" FNR ": " $2 ": " reason
    failed = 1
}

FNR == 1 { layer = layer_of(substr(FILENAME, length("src/") + 1)) }

/^#include "/ {
    target = layer_of(substr($2, 2))
    if (!index(" " may_include[layer] " ", " " target " ")) complain(layer " may not include " target)
}

/^#include <(SDL|curl\/)/ && layer != "platform" { complain("only the platform layer sees this library"); next }

/^#include </ && $2 !~ /^<[a-z_]+>$/ && layer !~ /^(platform|server|app)$/ {
    complain(layer " uses only the standard library")
}

END { exit failed }
