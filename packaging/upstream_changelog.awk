# Writes the upstream changelog from the Debian one in this folder: the same
# entries, each headed by the version and the day, without Debian's framing
# (distribution, urgency, maintainer line).
# Usage: awk -v out=FILE -f upstream_changelog.awk changelog
/^olmera \(/ {
    version = $2
    gsub(/[()]/, "", version)
    body = ""
    next
}
/^ -- / {
    # " -- Name <address>  Sat, 12 Dec 2026 19:30:00 +0000": keep "12 Dec 2026".
    day = $0
    sub(/^.*>  /, "", day)
    sub(/^[A-Za-z]+, /, "", day)
    sub(/ [0-9:]+ [-+][0-9]+$/, "", day)
    printf "Olmera Simulator %s (%s)\n%s", version, day, body > out
    next
}
{ body = body $0 "\n" }
