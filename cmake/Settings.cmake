# Build settings of the client. They are compiled in as the values of this build; each can be
# overridden on the cmake command line.
set(PDK_RESOURCE_DIR "${CMAKE_SOURCE_DIR}/Resources" CACHE PATH "Packaged resource root")
set(PDK_ANALYTICS_APP_KEY "52f9a1c356240b2b3a0c7e41" CACHE STRING "Analytics application key")
set(PDK_BASE64_ALPHABET "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/" CACHE STRING
  "Alphabet of the login base64 variant (64 distinct characters, in the server's order)")
# The six numbered activity (web) hosts: "%d" in the pattern takes the host number 0-5.
set(PDK_ACTIVITY_HOST_PATTERN "act%d.pdk-web.invalid" CACHE STRING "Activity host names, %d = host number")
set(PDK_ACTIVITY_PORT "7017" CACHE STRING "Port of the activity hosts")
