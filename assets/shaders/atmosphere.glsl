// The sky and the fog, shared by everything that shows them.
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec3 u_fogRange;  // start, end, 1 when on
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyBottom;

// The sky's colour in a direction of length 1. It changes fastest near the horizon and eases into the top and the
// bottom, without a crease at the horizon itself.
vec3 SkyColor(vec3 direction) {
    float away = 1.0 - pow(1.0 - abs(direction.y), 2.5);
    return mix(u_skyHorizon, direction.y >= 0.0 ? u_skyTop : u_skyBottom, away);
}

// How far a point has gone into the fog, 0 to 1.
float FogAmount(vec3 worldPosition) {
    float distance = length(worldPosition - u_cameraPosition);
    return u_fogRange.z * clamp((distance - u_fogRange.x) / (u_fogRange.y - u_fogRange.x), 0.0, 1.0);
}
