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
root="$(cd "$1" && pwd)"
host="$2"
port="$3"
[ -f "$root/index.html" ] || { echo "serve: $root has no index.html (run ./run web)" >&2; exit 1; }
command -v nginx >/dev/null || [ -x /usr/sbin/nginx ] || { echo "serve: nginx is not installed" >&2; exit 1; }
nginx="$(command -v nginx || echo /usr/sbin/nginx)"

state="$(mktemp -d "${TMPDIR:-/tmp}/scoop-serve.XXXXXX")"
trap 'rm -rf "$state"' EXIT
mkdir -p "$state/tmp"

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
# nginx started by root hands the requests to workers of another user; keep them this user.
user=""
[ "$(id -u)" -eq 0 ] && user="user root;"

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
    server {
        listen $listen;
        $tls
        root $root;
        index index.html;
        gzip_static on;
        gzip_vary on;
        $brotli
        # A file whose name carries its content's hash never changes.
        location ~ "\.[0-9a-f]{12}\.(js|wasm|data)\$" {
            add_header Cache-Control "public, max-age=31536000, immutable";
        }
        # The page, its worker, manifest and icons: asked again each time (cheaply).
        location / {
            add_header Cache-Control "no-cache";
        }
    }
}
CONF
"$nginx" -e stderr -p "$state" -c "$state/nginx.conf" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$state"' EXIT INT TERM
wait $server
