#!/usr/bin/env bash
# Serves the web page with Debian's nginx: the precompressed copies (.br, .gz) as they are with
# their Content-Encoding, the hashed files cached for good, everything else revalidated.
#
# usage: serve.sh WEB_DIR HOST PORT [CERT KEY]
#   HOST  127.0.0.1 for this machine only, 0.0.0.0 for every network this machine is on
#   CERT KEY  a certificate and its key: serve https (a phone installs the page only from a
#         secure address)
set -euo pipefail
[ $# -eq 3 ] || [ $# -eq 5 ] || { echo "usage: serve.sh WEB_DIR HOST PORT [CERT KEY]" >&2; exit 2; }
# The folder's real path: nothing under it is served through a link (disable_symlinks below).
root="$(cd "$1" && pwd -P)"
host="$2"
port="$3"
[ -f "$root/index.html" ] || { echo "serve: $root has no index.html (run ./run web)" >&2; exit 1; }
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || { echo "serve: nginx is not installed" >&2; exit 1; }
nginx="$(command -v nginx || echo /usr/sbin/nginx)"

state="$(mktemp -d "${TMPDIR:-/tmp}/scoop-serve.XXXXXX")"
trap 'rm -rf "$state"' EXIT
mkdir -p "$state/tmp"
chmod 711 "$state"  # the workers reach their temporary folders, and read nothing else here

brotli_module=/usr/lib/nginx/modules/ngx_http_brotli_static_module.so
load="" brotli=""
if [ -f "$brotli_module" ]; then
    load="load_module $brotli_module;"
    brotli="brotli_static on;"
fi
listen="$host:$port" tls=""
if [ $# -eq 5 ]; then
    listen="$host:$port ssl"
    tls="ssl_certificate $(realpath "$4"); ssl_certificate_key $(realpath "$5");"
fi
# Started by root, nginx hands the requests to workers of an unprivileged user: nobody, who
# must be able to read the page (else it refuses to start, in one line).
user=""
if [ "$(id -u)" -eq 0 ]; then
    user="user nobody nogroup;"
    if ! runuser -u nobody -- test -r "$root/index.html" 2>/dev/null; then
        echo "serve: run as root, the server's workers run as nobody, who cannot read $root; run serve.sh as another user, or make the folder readable" >&2
        exit 1
    fi
fi

# Sent with every answer, errors too. The page runs its own inline script, the game's script
# from a blob: URL, compiles its wasm, and registers its service worker; nothing else.
csp="default-src 'self'; script-src 'self' 'unsafe-inline' blob: 'wasm-unsafe-eval'"
csp="$csp; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; connect-src 'self'"
csp="$csp; worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'none'"
csp="$csp; form-action 'none'; frame-ancestors 'none'"
headers="add_header X-Content-Type-Options nosniff always;
            add_header Referrer-Policy no-referrer always;
            add_header Content-Security-Policy \"$csp\" always;"

cat >"$state/nginx.conf" <<CONF
$load
$user
worker_processes 1;
daemon off;
pid $state/nginx.pid;
error_log stderr warn;
events { worker_connections 256; }
http {
    access_log off;
    client_body_temp_path $state/tmp/body;
    proxy_temp_path $state/tmp/proxy;
    fastcgi_temp_path $state/tmp/fastcgi;
    uwsgi_temp_path $state/tmp/uwsgi;
    scgi_temp_path $state/tmp/scgi;
    types {
        text/html html;
        text/javascript js;
        application/wasm wasm;
        application/octet-stream data;
        application/manifest+json webmanifest;
        image/png png;
    }
    default_type application/octet-stream;
    sendfile on;
    server_tokens off;
    server {
        listen $listen;
        $tls
        root $root;
        index index.html;
        # Only what is in the page's folder itself: no link is followed (the folder is named
        # by its real path, so none is on the way to it), and the precompressed copies are found
        # as with no such rule (which "from=" would lose).
        disable_symlinks on;
        gzip_static on;
        gzip_vary on;
        $brotli
        # Hidden files (.git, .env, an editor's copies) are not part of the page.
        location ~ "(^|/)\." {
            $headers
            return 404;
        }
        # A file whose name carries its content's hash never changes.
        location ~ "\.[0-9a-f]{12}\.(js|wasm|data)\$" {
            add_header Cache-Control "public, max-age=31536000, immutable";
            $headers
        }
        # The page, its worker, manifest and icons: asked again each time (cheaply).
        location / {
            add_header Cache-Control "no-cache";
            $headers
        }
    }
}
CONF
"$nginx" -e stderr -p "$state" -c "$state/nginx.conf" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$state"' EXIT INT TERM
wait $server
