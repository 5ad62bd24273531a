// queue 3000
uniform vec4 _Color;
uniform sampler2D _MainTex;

#include "atmosphere.glsl"

in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPosition;

out vec4 fragColor;

void main() {
    vec4 color = _Color * v_color;
#if defined(USE_TEXTURE)
    color *= texture(_MainTex, v_uv);
#endif
#if defined(SOFT_SPOT)
    // A particle without a picture of its own is a soft round spot.
    float fromCentre = length(v_uv * 2.0 - 1.0);
    color.a *= clamp((1.0 - fromCentre) * 2.5, 0.0, 1.0);
#endif
    if (color.a <= 0.002) discard;
    float fog = FogAmount(v_worldPosition);
#if defined(_ADDITIVE)
    color.rgb *= 1.0 - fog;
#else
    color.rgb = mix(color.rgb, u_fogColor, fog);
#endif
    fragColor = color;
}
